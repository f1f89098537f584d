/*
 * Builds a refund from a loaded receipt, has the server store it, reads the stored transaction
 * back and prints its card. A new refund runs from the second constructor into Save, which asks
 * the user for a type, sends the main row with the line ids and then calls the base class's Load,
 * not the override here. A stored refund comes in through the first constructor and Load. Both
 * routes leave the payer, type name, comment and lines in the members that Print reads, so Print
 * relies on one of them having succeeded.
 */
#include "Refund.h"

#include "CancelAndRefundType.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "PartyServices.h"
#include "PrintData.h"
#include "ThisEcSession.h"
#include "UserCache.h"

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;
using namespace EconomyPrintData;

namespace {

QList<int> LineIdsOf(const TArticleArray& articles)
{
    QList<int> ids;
    for (int i = 0; i < articles.Count(); ++i)
        ids << articles.Line(i).TrArticleID;
    return ids;
}

// The article grid shows lines of part 0 as "Patient" and lines of part 1 as "Other".
constexpr int kOtherPayingPart = 1;

// The copies of a company's receipt are paid back to the company.
void MarkCompanyPaid(TArticleArray& articles)
{
    for (int i = 0; i < articles.Count(); ++i)
        articles.Line(i).PayingPart = kOtherPayingPart;
}

} // namespace

TTrRefund::TTrRefund(IFrameDataServices& frameData, const TZVParty* party) : TTrMain(frameData, party) {}

TTrRefund::TTrRefund(TThisEcSession& session, const TTrMain& original, const NewRefund& refund, const TZVParty* party)
    : TTrMain(session.FrameData(), party)
{
    TrSessionID = session.TrSessionID;
    EcModuleID = session.EcModuleID;
    EcCashRegID = session.EcCashRegID;
    EcCashRegName = session.EcCashRegName;
    UnitID = FrameData().UnitID();
    CreatedBy = refund.createdBy;
    EcPaymentType = refund.ecPaymentType;
    PrintOption = 0;
    OrgTrMainID = original.TrMainID;
    PatientID = original.PatientID;
    AddressID = original.AddressID;
    RelativeID = original.RelativeID;
    AddressName = original.AddressName;
    // An empty request is expanded to the ids of all lines of the receipt. If the receipt has no
    // article array either, the list stays empty and goes to the server like that.
    RefundedLines = refund.trArticleIds.isEmpty() && original.Articles() ? LineIdsOf(*original.Articles()) : refund.trArticleIds;
    // Works from the three ids copied from the receipt above, so it has to come after them.
    RefundPayer = GetPayingParty(FrameData(), PatientID, AddressID, RelativeID);
}

bool TTrRefund::Save()
{
    const std::optional<TUndoChoice> choice = ChooseUndoType(Facade(), TUndoKind::Refund);
    if (!choice)
        return false;
    const FacadeDataSet main = NewUndoingRow(Facade(), {EcModuleID, EcCashRegID, TrSessionID, CreatedBy, EcPaymentType});
    const int trMainId = FacadeProxy::Call(Facade(), EcClientFacade::SaveTrRefund, *main, OrgTrMainID, choice->typeId,
                                           RefundedLines, choice->comment);
    // These come from the dialog's choice because the base Load called below does not run the
    // override that reads them from the refund row.
    RefundTypeID = choice->typeId;
    RefundTypeName = choice->typeName;
    Comment = choice->comment;
    // The stored refund with its line copies, numbered by the server; printed as the original.
    TTrMain::Load(trMainId, Settings);
    // FillPrintedHeadFields prints IsLoaded as the copy mark. It is cleared after the load and
    // before Print, otherwise the first printout would be marked as a copy.
    IsLoaded = false;
    if (AddressID > 0)
        MarkCompanyPaid(*Articles());
    // The constructor sets PrintOption to 0, so a new refund prints unless the caller lowers it or
    // the dialog declines. The result is true either way, since the refund is already stored.
    if (PrintOption >= 0 && !choice->noPrintOut)
        Print();
    return true;
}

bool TTrRefund::Load(int trMainId, IXMLEcModuleCommonSettings settings)
{
    if (!TTrMain::Load(trMainId, std::move(settings)))
        return false;
    const FacadeDataSet refund = FacadeProxy::Call(Facade(), EcClientFacade::GetTrRefund, trMainId);
    // By now the base part has been read, so a transaction that is no refund returns false with
    // its head filled and the refund fields unchanged.
    if (refund->RecordCount() != 1)
        return false;
    refund->First();
    OrgTrMainID = refund->FieldByName(kOrgTrMainID).AsInteger();
    RefundTypeID = refund->FieldByName(kRefundTypeID).AsInteger();
    RefundTypeName = refund->FieldByName(kRefundTypeName).AsString();
    Comment = refund->FieldByName(kComment).AsString();
    RefundPayer = Payer;
    return true;
}

int TTrRefund::GetOriginalNumber() const
{
    FacadeDataSet row;
    try {
        row = FacadeProxy::Call(Facade(), EcClientFacade::GetTrMain, OrgTrMainID);
    } catch (const EOleException& error) {
        // A receipt that is not found becomes -1, just like a row count other than one below.
        // Other server errors are passed on to the caller.
        if (FacadeErrorCode(error.ErrorCode()) == EcClientFacade::kTransactionNotFoundCode)
            return -1;
        throw;
    }
    if (row->RecordCount() != 1)
        return -1;
    row->First();
    return row->FieldByName(kNumber).AsInteger();
}

void TTrRefund::Print()
{
    const FacadeSession facade = Facade();
    UserCache users(facade);
    const TZVPerson& creator = users.ByDataID(CreatedBy);
    auto paymentMain = NewDataSet(PrintedHeadFields() +
                                  QList<FieldDef>{Text(kZipCode, 30), Text(kCity, 50), Text(kState, 50),
                                                  Money(QStringLiteral("Tax")), Text(kEcPaymentType, 50),
                                                  Text(kRefundTypeName, 50), Text(QStringLiteral("AddressName"), 50),
                                                  Integer(QStringLiteral("OriginalNummber")), Memo(kComment)});
    paymentMain->Append();
    FillPrintedHead(*paymentMain, creator);
    paymentMain->FieldByName(QStringLiteral("Tax")).SetAsCurrencyRaw(SubTax);
    paymentMain->FieldByName(kRefundTypeName).SetAsString(RefundTypeName);
    paymentMain->FieldByName(QStringLiteral("AddressName")).SetAsString(AddressName);
    // The field name, with its double m, must match the definition above. The number is fetched
    // from the server at each print, and an error passed on from there ends Print before anything
    // reaches PrintUndoing.
    paymentMain->FieldByName(QStringLiteral("OriginalNummber")).SetValue(GetOriginalNumber());
    paymentMain->FieldByName(kComment).SetAsString(Comment);
    paymentMain->Post();
    auto liable = LiableForPayment(RefundPayer, TCareOf::AsStored);
    // Stands in for a missing article array, because PaymentArticles is given an array and not a
    // pointer.
    TArticleArray none;
    auto lines = PaymentArticles(Articles() ? *Articles() : none, {}, users);
    PrintUndoing({QStringLiteral("Economy_RefundCard"), Party(), PatientID, UnitID, PrintOption}, *paymentMain, liable.get(),
                 lines.get());
}

} // namespace qor
