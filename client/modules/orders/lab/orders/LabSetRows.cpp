/*
 * Fills the facade sets the order and result editors store: it clears a set, starts its new head
 * row, carries strip edits into a stored row and copies one laboratory's address. The functions
 * keep no state; whatever row they write to is the dataset's current one, so call order matters.
 */
#include "LabSetRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "LabFacade.h"
#include "ZVParty.h"
#include "frmNotatInfo.h"

namespace qor {

void EmptyRows(DataSet& rows)
{
    while (!rows.IsEmpty()) {
        rows.Last();
        rows.Delete();
    }
}

// The row stays unposted on return, so the caller can go on setting fields and has to post it.
void AppendNewRow(DataSet& head, const TZVParty& party, int unitId)
{
    EmptyRows(head);
    head.Append();
    head.FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
    head.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
    head.FieldByName(QStringLiteral("UnitID")).SetAsInteger(unitId);
    head.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
    head.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
    head.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
    head.FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
}

std::optional<TStripChange> StripChangeOf(const TfrmNotatInfo& strip)
{
    if (!strip.IsChanged())
        return std::nullopt;
    return TStripChange{strip.GetCareLiableID(), strip.GetDataDate(), strip.UseTime()};
}

// Writes into the current record, so the head must already be in edit or insert state; nothing is
// posted here.
void WriteStripChange(DataSet& head, const TStripChange& change)
{
    head.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(change.ownedBy);
    head.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(change.dataDate);
    head.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(change.useTime);
}

void CopyLabAddress(DataSet& labs, int addressId, DataSet& labAddress)
{
    using namespace LabFacade::Fields;
    EmptyRows(labAddress);
    // The first match ends the search, which leaves labs on that record; without a match
    // labAddress stays empty.
    for (labs.First(); !labs.Eof(); labs.Next()) {
        if (labs.FieldByName(kAddressID).AsInteger() != addressId)
            continue;
        labAddress.Append();
        for (const QString& field : {kAddressID, kName, kAddress1, kAddress2, kZipCode, kCity})
            labAddress.FieldByName(field).SetValue(labs.FieldByName(field).Value());
        labAddress.Post();
        return;
    }
}

} // namespace qor
