/*
 * Collects the amounts of one summation from the server's data sets into a TSummationTotals.
 * ComputeSummationTotals lets three steps fill their own fields from the payments, refunds and
 * cash events, and gets the opening cash by going through the module's cash registers. The closing
 * cash is worked out last, from fields the earlier steps have set. Amounts stay raw 64-bit
 * integers throughout, so no fraction is lost to rounding.
 */
#include "SummationTotals.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcSessionHistoryFacade.h"
#include "EcSummationFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"

namespace qor {

namespace {

// These are compared with the "EventType" field of a cash event; an event of a type not tested for
// adds nothing.
constexpr int kIncomingBalanceEvent = 2;
constexpr int kDepositEvent = 3;
constexpr int kCashDeficitEvent = 4;
constexpr int kCashSurplusEvent = 5;

// The amounts are assigned and not added up, so this relies on the data set having one row for
// each payment type. A type without a row keeps its 0.
void AddPaymentTotals(const FacadeSession& facade, int trSummationId, TSummationTotals& totals)
{
    const FacadeDataSet payments = FacadeProxy::Call(facade, EcSummationFacade::GetSummationPaymentTotals, trSummationId);
    for (payments->First(); !payments->Eof(); payments->Next()) {
        const qint64 fee = payments->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw();
        const qint64 tax = payments->FieldByName(QStringLiteral("SubTax")).AsCurrencyRaw();
        switch (payments->FieldByName(QStringLiteral("EcPaymentType")).AsInteger()) {
        case kPaymentCash:
            totals.CashRegistrations = fee;
            totals.VatCash = tax;
            break;
        case kPaymentCard:
            totals.CardRegistrations = fee;
            totals.VatCard = tax;
            break;
        case kPaymentInvoice:
            totals.InvoiceTotal = fee;
            totals.VatInvoices = tax;
            break;
        // The tax of this type is read but not kept, as the totals have no field for it.
        case kPaymentInvoiceBasis:
            totals.InvoiceBasisTotal = fee;
            break;
        default:
            break;
        }
    }
}

void AddRefundTotals(const FacadeSession& facade, int trSummationId, TSummationTotals& totals)
{
    const FacadeDataSet refunds = FacadeProxy::Call(facade, EcSummationFacade::GetSummationRefundTotals, trSummationId);
    // Without exactly one row the count and both refund amounts stay 0.
    if (refunds->RecordCount() != 1)
        return;
    refunds->First();
    totals.CancellationCount = refunds->FieldByName(QStringLiteral("cCount")).AsInteger();
    totals.Refunded = refunds->FieldByName(QStringLiteral("rSubFee")).AsCurrencyRaw();
    totals.VatRefunds = refunds->FieldByName(QStringLiteral("rSubTax")).AsCurrencyRaw();
}

void AddCashEvents(const FacadeSession& facade, int trSummationId, TSummationTotals& totals)
{
    const FacadeDataSet events = FacadeProxy::Call(facade, EcSummationFacade::GetSummationCashEvents, trSummationId);
    for (events->First(); !events->Eof(); events->Next()) {
        const int type = events->FieldByName(QStringLiteral("EventType")).AsInteger();
        const qint64 amount = events->FieldByName(QStringLiteral("Amount")).AsCurrencyRaw();
        // Deficits and surpluses carry their own sign and are simply added: a deficit of -15000
        // lowers the difference by 1.50. Incoming balances are passed over here because
        // OpeningCashOf counts them.
        if (type == kDepositEvent)
            totals.Deposits += amount;
        else if (type == kCashDeficitEvent || type == kCashSurplusEvent)
            totals.CorrectedDifference += amount;
    }
}

// The incoming balance of the register's first session in the summation; 0 without one.
qint64 OpeningCashOf(const FacadeSession& facade, int ecCashRegId, const TSummationHead& head)
{
    const FacadeDataSet opening = FacadeProxy::Call(facade, EcSummationFacade::GetSummationOpeningSession, ecCashRegId,
                                                    head.TrSummationID, head.EcSummationTypeID);
    if (opening->RecordCount() != 1)
        return 0;
    opening->First();
    const FacadeDataSet events = FacadeProxy::Call(facade, EcClientFacade::GetSessionEvents,
                                                   opening->FieldByName(QStringLiteral("TrSessionID")).AsInteger());
    // All incoming balance events of the session are added up; a session without one gives 0.
    qint64 balance = 0;
    for (events->First(); !events->Eof(); events->Next())
        if (events->FieldByName(QStringLiteral("EventType")).AsInteger() == kIncomingBalanceEvent)
            balance += events->FieldByName(QStringLiteral("Amount")).AsCurrencyRaw();
    return balance;
}

qint64 OpeningCash(const FacadeSession& facade, const TSummationHead& head)
{
    const FacadeDataSet registers = FacadeProxy::Call(facade, EcSessionHistoryFacade::GetCashRegisters, head.EcModuleID);
    qint64 opening = 0;
    for (registers->First(); !registers->Eof(); registers->Next()) {
        const int ecCashRegId = registers->FieldByName(QStringLiteral("EcCashRegID")).AsInteger();
        // A register id of 0 or less lets every register of the module through. Two registers that
        // began with 5000000 and 3000000 then open with 8000000 together, while a summation of one
        // register takes just its own.
        if (head.SummationCashRegID <= 0 || ecCashRegId == head.SummationCashRegID)
            opening += OpeningCashOf(facade, ecCashRegId, head);
    }
    return opening;
}

} // namespace

TSummationTotals ComputeSummationTotals(const FacadeSession& facade, const TSummationHead& head)
{
    TSummationTotals totals;
    AddPaymentTotals(facade, head.TrSummationID, totals);
    AddRefundTotals(facade, head.TrSummationID, totals);
    AddCashEvents(facade, head.TrSummationID, totals);
    totals.OpeningCash = OpeningCash(facade, head);
    // Needs the four fields before it. For example 8000000 + 875000 + 200000 - 15000 = 9060000, or
    // 906.00. Card and invoice payments are left out as they bring no cash, and the refunds are
    // not subtracted here.
    totals.ClosingCash = totals.OpeningCash + totals.CashRegistrations + totals.Deposits + totals.CorrectedDifference;
    return totals;
}

} // namespace qor
