/*
 * Works out the figures of a cash session: the event list, the cash balance, the sums by payment
 * type, the range of transactions and the cancel and refund totals. AddEventListFields sets up the
 * list and FillEventList fills it from the stored events; ApplyBalance then adds up that list
 * together with the result of LoadSessionPayments. The other two loaders write their own part of
 * the same TCurrentAccounting and need its TrSessionID set first. Amounts are handled as raw
 * currency integers throughout.
 */
#include "CurrentAccounting.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

const QString kEventDescr = QStringLiteral("EventDescr");
const QString kUserName = QStringLiteral("UserName");
// The field of the displayed list. The stored events are read with the facade's kUserID, a
// separate constant, so the two are not to be mixed up.
const QString kUserId = QStringLiteral("UserId");

// ApplyBalance compares these numbers as ranges: 2 to 5 is registered cash, 3 to 5 within it
// deposits and corrections, and 101 upwards change. A new event type has to be numbered with that
// in mind.
constexpr int kOpenedEvent = 1;
constexpr int kIncomingBalanceEvent = 2;
constexpr int kLastCorrectionEvent = 5;
constexpr int kFirstDepositEvent = 3;
constexpr int kClosedEvent = 7;
constexpr int kEndedEvent = 8;
constexpr int kFirstChangeEvent = 101;

// The three event types without an amount, 1, 7 and 8, also lie outside all ranges that
// ApplyBalance adds up.
bool ShowsAmount(int eventType)
{
    return eventType != kOpenedEvent && eventType != kClosedEvent && eventType != kEndedEvent;
}

// Asks for the sums of one payment type in a session and reads the first row. A userId of 0 is
// passed for the whole session, another one for that user's share.
TSessionPayments::Sum SumOf(const FacadeSession& session, int trSessionId, int paymentType, int userId)
{
    const FacadeDataSet sums = FacadeProxy::Call(session, EcClientFacade::GetSessionSums, trSessionId, paymentType, userId,
                                                 QList<int>());
    sums->First();
    return {sums->FieldByName(kSubFee).AsCurrencyRaw(), sums->FieldByName(kSubTax).AsCurrencyRaw()};
}

} // namespace

void AddEventListFields(DataSet& events)
{
    events.AddFieldDef({kEventDate, FieldType::DateTime});
    events.AddFieldDef({kEventDescr, FieldType::String, 80});
    events.AddFieldDef({kAmount, FieldType::Currency});
    events.AddFieldDef({kUserName, FieldType::String, 50});
    events.AddFieldDef({kEventType, FieldType::Integer});
    events.AddFieldDef({kUserId, FieldType::Integer});
}

// Replaces the content of the list, so it can be called again without doubling the events. The
// fields must have been added before.
void FillEventList(DataSet& stored, const UserNameOfId& userName, DataSet& events)
{
    while (!events.IsEmpty()) {
        events.First();
        events.Delete();
    }
    for (stored.First(); !stored.Eof(); stored.Next()) {
        const int eventType = stored.FieldByName(kEventType).AsInteger();
        const int userId = stored.FieldByName(kUserID).AsInteger();
        events.Append();
        events.FieldByName(kEventDate).SetValue(stored.FieldByName(kEventDate).Value());
        events.FieldByName(kUserId).SetAsInteger(userId);
        events.FieldByName(kEventType).SetAsInteger(eventType);
        // For the other events the amount stays unset, so the list shows no figure instead of a
        // zero.
        if (ShowsAmount(eventType))
            events.FieldByName(kAmount).SetAsCurrencyRaw(stored.FieldByName(kAmount).AsCurrencyRaw());
        events.FieldByName(kUserName).SetAsString(userName(userId));
        events.FieldByName(kEventDescr).SetAsString(CashEventCaption(eventType));
        events.Post();
    }
}

// Starts its own totals from zero, so a repeated call does not add up twice. With events of type 2
// for 1000, type 3 for 500, type 5 for -200 and type 101 for -50, and cash payments of 300,
// registered is 1300, AccumulatedCash 1600 and CashRegTotal 1550.
void ApplyBalance(DataSet& events, const TSessionPayments& payments, TCurrentAccounting& accounting)
{
    accounting.Users.clear();
    accounting.DepositsAndCorrections = 0;
    accounting.IncomingBalance = 0;
    accounting.ChangeAmount = 0;
    qint64 registered = 0;
    for (events.First(); !events.Eof(); events.Next()) {
        const int userId = events.FieldByName(kUserId).AsInteger();
        // Keeps each user once, in the order of their first event.
        if (!accounting.Users.contains(userId))
            accounting.Users.append(userId);
        const int eventType = events.FieldByName(kEventType).AsInteger();
        const qint64 amount = events.FieldByName(kAmount).AsCurrencyRaw();
        // The ranges overlap on purpose of the sums: a deposit counts in registered and again in
        // DepositsAndCorrections, which is a figure of its own and must not be added to
        // AccumulatedCash.
        if (eventType >= kIncomingBalanceEvent && eventType <= kLastCorrectionEvent)
            registered += amount;
        if (eventType >= kFirstDepositEvent && eventType <= kLastCorrectionEvent)
            accounting.DepositsAndCorrections += amount;
        if (eventType == kIncomingBalanceEvent)
            accounting.IncomingBalance += amount;
        if (eventType >= kFirstChangeEvent)
            accounting.ChangeAmount += amount;
    }
    accounting.CashTotal = payments.cash.fee;
    accounting.CashVAT = payments.cash.tax;
    accounting.CardTotal = payments.card.fee;
    accounting.CardVAT = payments.card.tax;
    accounting.InvoiceTotal = payments.invoice.fee;
    accounting.InvoiceVAT = payments.invoice.tax;
    accounting.InvoiceBasisTotal = payments.invoiceBasis.fee;
    accounting.MyCash = payments.myCash;
    accounting.MyCard = payments.myCard;
    // Change events come in only with the second sum, so AccumulatedCash has to be set first.
    accounting.AccumulatedCash = registered + accounting.CashTotal;
    accounting.CashRegTotal = accounting.AccumulatedCash + accounting.ChangeAmount;
}

// A session ID of 0 means no session, and the default payments come back without a call to the
// facade. The cash and card sums are fetched twice, for everyone and for the given user.
TSessionPayments LoadSessionPayments(const FacadeSession& session, int trSessionId, int userId)
{
    TSessionPayments payments;
    if (trSessionId == 0)
        return payments;
    payments.cash = SumOf(session, trSessionId, kPaymentCash, 0);
    payments.card = SumOf(session, trSessionId, kPaymentCard, 0);
    payments.invoice = SumOf(session, trSessionId, kPaymentInvoice, 0);
    payments.invoiceBasis = SumOf(session, trSessionId, kPaymentInvoiceBasis, 0);
    payments.myCash = SumOf(session, trSessionId, kPaymentCash, userId).fee;
    payments.myCard = SumOf(session, trSessionId, kPaymentCard, userId).fee;
    return payments;
}

// The fields are reset before the early returns, so a session without transactions does not keep
// the numbers and dates of the one shown before. The dates lose their time of day.
void LoadTransactionRange(const FacadeSession& session, TCurrentAccounting& accounting)
{
    accounting.FirstNumber = 0;
    accounting.LastNumber = 0;
    accounting.FirstPaymentDate = {};
    accounting.LastPaymentDate = {};
    if (accounting.TrSessionID == 0)
        return;
    const FacadeDataSet range = FacadeProxy::Call(session, EcClientFacade::GetSessionTransactionRange, accounting.TrSessionID);
    if (range->IsEmpty())
        return;
    range->First();
    accounting.FirstNumber = range->FieldByName(kMinNumber).AsInteger();
    accounting.LastNumber = range->FieldByName(kMaxNumber).AsInteger();
    accounting.FirstPaymentDate = range->FieldByName(kMinTrDate).AsDateTime().date();
    accounting.LastPaymentDate = range->FieldByName(kMaxTrDate).AsDateTime().date();
}

// Resets first for the same reason, then takes all figures from one row of totals. The counts are
// plain integers, the refunded amount and VAT raw currency.
void LoadCancelRefundTotals(const FacadeSession& session, TCurrentAccounting& accounting)
{
    accounting.CancelledInSession = 0;
    accounting.CancelledInOtherSession = 0;
    accounting.CancelledByOtherSession = 0;
    accounting.RefundCount = 0;
    accounting.RefundedAmount = 0;
    accounting.RefundedVAT = 0;
    if (accounting.TrSessionID == 0)
        return;
    const FacadeDataSet totals = FacadeProxy::Call(session, EcClientFacade::GetSessionCancelRefundTotals, accounting.TrSessionID);
    totals->First();
    accounting.CancelledInSession = totals->FieldByName(kCancelledInSession).AsInteger();
    accounting.CancelledInOtherSession = totals->FieldByName(kCancelledInOtherSession).AsInteger();
    accounting.CancelledByOtherSession = totals->FieldByName(kCancelledByOtherSession).AsInteger();
    accounting.RefundCount = totals->FieldByName(kRefundCount).AsInteger();
    accounting.RefundedAmount = totals->FieldByName(kRefundedAmount).AsCurrencyRaw();
    accounting.RefundedVAT = totals->FieldByName(kRefundedVAT).AsCurrencyRaw();
}

} // namespace qor
