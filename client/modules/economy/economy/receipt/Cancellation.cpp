/*
 * Cancels a stored receipt as a transaction of its own and prints the cancellation card. A new
 * cancellation is constructed with the id of the original and then saved, while an existing one is
 * read with Load. Both ways go through LoadOriginal, which collects what the card shows about the
 * original: number, fee, visit date and article names. Save asks for the type, sends the row to
 * the server, reads back the stored number and date and then prints if wanted.
 */
#include "Cancellation.h"

#include "CancelAndRefundType.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "PartyServices.h"
#include "PrintData.h"
#include "UserCache.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;
using namespace EconomyPrintData;

TTrCancellation::TTrCancellation(IFrameDataServices& frameData, const TZVParty* party) : m_frameData(frameData), m_party(party) {}

// OrgTrMainID must be set before LoadOriginal, which looks up the original by it. TrDate is
// provisional here: Save replaces it with the stored date.
TTrCancellation::TTrCancellation(IFrameDataServices& frameData, const NewCancellation& cancellation, const TZVParty* party)
    : TTrCancellation(frameData, party)
{
    EcModuleID = cancellation.ecModuleId;
    EcCashRegID = cancellation.ecCashRegId;
    EcCashRegName = cancellation.ecCashRegName;
    CreatedBy = cancellation.createdBy;
    TrSessionID = cancellation.trSessionId;
    OrgTrMainID = cancellation.orgTrMainId;
    TrDate = CurrentClock().Now();
    UnitID = m_frameData.UnitID();
    LoadOriginal();
}

// Runs from the constructor and again from Load, so the values gathered over the lines are reset
// first.
void TTrCancellation::LoadOriginal()
{
    VisitDate = {};
    VisitDatesDiffer = false;
    ArticleNames.clear();
    const FacadeSession facade = m_frameData.Facade();
    const FacadeDataSet original = FacadeProxy::Call(facade, EcClientFacade::GetTrMain, OrgTrMainID);
    original->First();
    OrgSubFee = original->FieldByName(kSubFee).AsCurrencyRaw();
    OrgNumber = original->FieldByName(kNumber).AsInteger();
    // Negative ids are brought to 0, the value for "none".
    AddressID = std::max(original->FieldByName(kAddressID).AsInteger(), 0);
    // A patient that is already set is kept; the original's patient only fills the gap.
    if (PatientID == 0)
        PatientID = std::max(original->FieldByName(kPatientID).AsInteger(), 0);
    const FacadeDataSet lines = FacadeProxy::Call(facade, EcClientFacade::GetTrMainArticles, OrgTrMainID);
    QStringList names;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        names << lines->FieldByName(kArticleName).AsString().trimmed();
        const QDate date = lines->FieldByName(kArticleDate).AsDateTime().date();
        // The first valid date becomes the visit date and later ones are only compared with it:
        // lines of 3 May, 3 May and 4 May give 3 May and set VisitDatesDiffer. Without lines the
        // date stays invalid and the names empty.
        if (!VisitDate.isValid())
            VisitDate = date;
        else if (date != VisitDate)
            VisitDatesDiffer = true;
    }
    ArticleNames = names.join(QStringLiteral(", "));
}

// Returns false only when no type was chosen, and then neither the object nor agreementLevels has
// changed. The levels from the server are handed to the caller through the parameter.
bool TTrCancellation::Save(FacadeDataSet& agreementLevels)
{
    const FacadeSession facade = m_frameData.Facade();
    const std::optional<TUndoChoice> choice = ChooseUndoType(facade, TUndoKind::Cancellation);
    if (!choice)
        return false;
    const FacadeDataSet main = NewUndoingRow(facade, {EcModuleID, EcCashRegID, TrSessionID, CreatedBy, EcPaymentType});
    auto [levels, trMainId] = FacadeProxy::Call(facade, EcClientFacade::SaveTrCancellation, *main, OrgTrMainID, choice->typeId,
                                                choice->comment);
    agreementLevels = std::move(levels);
    // The new id is needed for reading the row back, and the comment must be in the members before
    // Print, which takes it from there.
    TrMainID = trMainId;
    CancellationTypeID = choice->typeId;
    CancellationTypeName = choice->typeName;
    Comment = choice->comment;
    // Number and date are read back from the server, so the card carries the stored values and not
    // the local clock's time.
    const FacadeDataSet stored = FacadeProxy::Call(facade, EcClientFacade::GetTrMain, TrMainID);
    stored->First();
    Number = stored->FieldByName(kNumber).AsInteger();
    TrDate = stored->FieldByName(kTrDate).AsDateTime();
    // A negative PrintOption turns printing off for this object, whereas noPrintOut is the user's
    // decision in the dialog for this one time.
    if (PrintOption >= 0 && !choice->noPrintOut)
        Print();
    return true;
}

// Both lookups must give exactly one row, otherwise the result is false. TrMainID and
// EcCashRegName are already overwritten in that case, so the object should not be used further as
// the earlier cancellation.
bool TTrCancellation::Load(int trMainId, const QString& ecCashRegName)
{
    TrMainID = trMainId;
    EcCashRegName = ecCashRegName;
    const FacadeSession facade = m_frameData.Facade();
    const FacadeDataSet row = FacadeProxy::Call(facade, EcClientFacade::GetTrMain, trMainId);
    const FacadeDataSet cancellation = FacadeProxy::Call(facade, EcClientFacade::GetTrCancellation, trMainId);
    if (row->RecordCount() != 1 || cancellation->RecordCount() != 1)
        return false;
    row->First();
    cancellation->First();
    ReadStoredHead(*row);
    OrgTrMainID = cancellation->FieldByName(kOrgTrMainID).AsInteger();
    CancellationTypeID = cancellation->FieldByName(kCancellationTypeID).AsInteger();
    CancellationTypeName = cancellation->FieldByName(kCancellationTypeName).AsString();
    Comment = cancellation->FieldByName(kComment).AsString();
    // Comes last because it needs OrgTrMainID from the cancellation row and keeps a patient that
    // is set by then.
    LoadOriginal();
    return true;
}

// Puts everything into a data set with one row. LoadOriginal must have run, as number, fee, dates
// and article names come from the original.
void TTrCancellation::Print()
{
    const FacadeSession facade = m_frameData.Facade();
    UserCache users(facade);
    const TZVPerson& creator = users.ByDataID(CreatedBy);
    // The field names written out here are used again below when the row is filled, so both places
    // must keep the same spelling.
    auto paymentMain = NewDataSet(PrintedHeadFields() + QList<FieldDef>{Integer(QStringLiteral("OriginalNummber")),
                                                                        Memo(kComment), Text(QStringLiteral("VisitDateStr"), 50),
                                                                        Text(QStringLiteral("Articles"), 500), Money(kSubFee)});
    paymentMain->Append();
    FillPrintedHeadFields(*paymentMain, creator);
    paymentMain->FieldByName(QStringLiteral("OriginalNummber")).SetValue(OrgNumber);
    paymentMain->FieldByName(kComment).SetAsString(Comment);
    // The visit date is a text field because it holds either one date or the sentence that the
    // dates differ.
    paymentMain->FieldByName(QStringLiteral("VisitDateStr"))
        .SetAsString(VisitDatesDiffer ? QCoreApplication::translate("Economy", "Visit date differs between articles")
                                      : DateToShortStr(VisitDate));
    paymentMain->FieldByName(QStringLiteral("Articles")).SetAsString(ArticleNames);
    paymentMain->FieldByName(kSubFee).SetAsCurrencyRaw(OrgSubFee);
    paymentMain->Post();
    PrintUndoing({QStringLiteral("Economy_CancellationCard"), m_party, PatientID, UnitID, PrintOption}, *paymentMain, nullptr,
                 nullptr);
}

} // namespace qor
