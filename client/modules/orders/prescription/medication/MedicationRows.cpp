/*
 * Supplies the party's facade session and fills the fields that new rows share, taking them from
 * the party.
 */
#include "MedicationRows.h"

#include "DataSet.h"
#include "PartySession.h"
#include "PrescSVFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

namespace qor {

using namespace PrescSVFacade::Fields;

FacadeSession PrescriptionSession(const TZVParty* party)
{
    return PartySession(party);
}

// The row must be open for editing and have all these fields. Without frame data the unit is
// written as null, and without sign so is the signer, while the owner is set in either case.
void FillNewRowCommon(DataSet& row, const TZVParty& party, bool sign)
{
    const auto set = [&row](const QString& field, const QVariant& value) { row.FieldByName(field).SetValue(value); };
    set(kPatientID, party.Patient().ID());
    set(kJournalTypeID, party.JournalTypeID());
    set(kUnitID, party.FrameData() ? QVariant(party.FrameData()->UnitID()) : QVariant());
    set(kOwnedBy, party.CareLiable().DataID());
    set(kDataDate, party.GetDataDate());
    set(QStringLiteral("UseTime"), party.UseTime());
    set(QStringLiteral("Private"), party.NewRowsPrivate());
    set(kSignedBy, sign ? QVariant(party.CareLiable().DataID()) : QVariant());
}

} // namespace qor
