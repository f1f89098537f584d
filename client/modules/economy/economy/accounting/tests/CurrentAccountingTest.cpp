/*
 * Checks how a cash session's balance is put together, first with events and payments made up in
 * memory, then with receipts and undoings stored through the facade. The in-memory tests feed rows
 * from one helper through FillEventList into an event list, which ApplyBalance then combines with
 * the payments. The stored tests build a session with receipts and read the sums back through the
 * load functions. Amounts are raw currency values in ten-thousandths, so 500 crowns appear as
 * 5000000.
 */
#include "CurrentAccounting.h"
#include "DataSetField.h"
#include "EconomyWorld.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade::Fields;

using test::kCrown;

// One row of a stored session in short form; the amount is raw and carries its own sign, so a
// deposit out of the register is written as negative.
struct StoredEvent {
    int eventType;
    qint64 amount;
    int userId;
};

// Builds the rows with the facade's own session event fields, so that FillEventList meets the same
// columns as in a real answer. The unique pointer turns into the returned FacadeDataSet, which
// owns the rows.
FacadeDataSet StoredEvents(const QList<StoredEvent>& rows)
{
    auto stored = std::make_unique<DataSet>();
    for (const FieldDef& def : EcClientFacade::SessionEventFields())
        stored->AddFieldDef(def);
    // Gives the rows rising times, 8:00, 8:01 and so on, in the order listed. QTime takes minutes
    // up to 59, so one call has room for 60 rows.
    int minute = 0;
    for (const StoredEvent& event : rows) {
        stored->Append();
        stored->FieldByName(kEventDate).SetAsDateTime({QDate(2026, 11, 2), QTime(8, minute++)});
        stored->FieldByName(kEventType).SetAsInteger(event.eventType);
        stored->FieldByName(kAmount).SetAsCurrencyRaw(event.amount);
        stored->FieldByName(kUserID).SetAsInteger(event.userId);
        stored->Post();
    }
    return stored;
}

// Stands in for the user lookup and puts the id in the name, so that a caption shows which id was
// asked for.
QString NameOf(int userId)
{
    return QStringLiteral("user %1").arg(userId);
}

// Accumulated cash is cash payments plus incoming balance plus deposits and corrections, and the
// register total adds the change fund. In the second case 1,000 + 500 - 200 gives 1,300, and the
// fund of 300 makes it 1,600. In the third the corrections are -150 + 50 = -100 and the change is
// 80 - 30 = 50, which gives 900 and 950.
TEST(CurrentAccountingTest, TheBalanceAddsTheEventsByKindToThePayments)
{
    TSessionPayments payments;
    // The pairs are fee, then tax. myCash is a part of the cash fee, which leaves 400 for the
    // other users.
    payments.cash = {1'000 * kCrown, 200 * kCrown};
    payments.myCash = 600 * kCrown;
    payments.card = {300 * kCrown, 60 * kCrown};
    const struct Case {
        const char* what;
        QList<StoredEvent> events;
        qint64 incoming, deposits, change, accumulated, total;
        // Users are expected once each, in the order in which they first appear in the events, so
        // 7 comes before 3 in the third case. Closing events add no amount but still bring in
        // their user.
        QList<int> users;
    } cases[] = {
        {"incoming 500, deposit 200",
         {{1, 0, 4}, {2, 500 * kCrown, 4}, {3, -200 * kCrown, 9}},
         500 * kCrown,
         -200 * kCrown,
         0,
         1'300 * kCrown,
         1'300 * kCrown,
         {4, 9}},
        {"a change fund of 300",
         {{1, 0, 4}, {2, 500 * kCrown, 4}, {3, -200 * kCrown, 4}, {101, 300 * kCrown, 4}},
         500 * kCrown,
         -200 * kCrown,
         300 * kCrown,
         1'300 * kCrown,
         1'600 * kCrown,
         {4}},
        {"deficit, surplus, change decreased",
         {{9, 0, 7}, {4, -150 * kCrown, 7}, {5, 50 * kCrown, 3}, {103, 80 * kCrown, 7}, {104, -30 * kCrown, 3}},
         0,
         -100 * kCrown,
         50 * kCrown,
         900 * kCrown,
         950 * kCrown,
         {7, 3}},
        {"closing events do not count",
         {{6, 1'000 * kCrown, 4}, {7, 0, 4}, {8, 99 * kCrown, 4}},
         0,
         0,
         0,
         1'000 * kCrown,
         1'000 * kCrown,
         {4}},
        {"no events", {}, 0, 0, 0, 1'000 * kCrown, 1'000 * kCrown, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet events;
        AddEventListFields(events);
        FillEventList(*StoredEvents(c.events), NameOf, events);
        TCurrentAccounting accounting;
        // Leftovers from an earlier calculation. ApplyBalance must replace both; adding to them
        // would leave user 99 in the list and 12 too much in the change.
        accounting.Users = {99};
        accounting.ChangeAmount = 12;
        ApplyBalance(events, payments, accounting);
        EXPECT_EQ(accounting.IncomingBalance, c.incoming);
        EXPECT_EQ(accounting.DepositsAndCorrections, c.deposits);
        EXPECT_EQ(accounting.ChangeAmount, c.change);
        EXPECT_EQ(accounting.AccumulatedCash, c.accumulated);
        EXPECT_EQ(accounting.CashRegTotal, c.total);
        EXPECT_EQ(accounting.Users, c.users);
        EXPECT_EQ(accounting.MyCash, 600 * kCrown);
        EXPECT_EQ(accounting.CashTotal - accounting.MyCash, 400 * kCrown);
        EXPECT_EQ(accounting.CardVAT, 60 * kCrown);
    }
}

// Types 1, 7 and 8 lose their amount in the list even though the stored rows have one, while type
// 6 keeps its 900.
TEST(CurrentAccountingTest, TheEventListShowsCaptionsUsersAndNoAmountForOpeningAndClosing)
{
    DataSet events;
    AddEventListFields(events);
    // A row left from an earlier fill. It must be gone afterwards, as the expected list has just
    // the six new rows.
    events.Append();
    events.Post();
    FillEventList(*StoredEvents({{1, 5 * kCrown, 4},
                                 {2, 500 * kCrown, 4},
                                 {6, 900 * kCrown, 7},
                                 {7, 3 * kCrown, 7},
                                 {8, 2 * kCrown, 7},
                                 {101, 300 * kCrown, 4}}),
                  NameOf, events);
    // Flattens a row to type, amount, user and caption. A null amount becomes a dash, which tells
    // it apart from an amount of zero.
    QStringList rows;
    for (events.First(); !events.Eof(); events.Next())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(events.FieldByName(QStringLiteral("EventType")).AsInteger())
                    .arg(events.FieldByName(QStringLiteral("Amount")).IsNull()
                             ? QStringLiteral("-")
                             : QString::number(events.FieldByName(QStringLiteral("Amount")).AsCurrencyRaw()))
                    .arg(events.FieldByName(QStringLiteral("UserName")).AsString())
                    .arg(events.FieldByName(QStringLiteral("EventDescr")).AsString().isEmpty() ? "no caption" : "caption");
    EXPECT_EQ(rows, QStringList({"1|-|user 4|caption", "2|5000000|user 4|caption", "6|9000000|user 7|caption",
                                 "7|-|user 7|caption", "8|-|user 7|caption", "101|3000000|user 4|caption"}));
}

class SessionPaymentsTest : public test::EconomyWorld {};

// The number after the user in a receipt is the payment type: 1 is cash, 2 invoice, 3 card and 4
// invoice basis. Anna's 600 and Bo's 400 make a cash fee of 1,000, of which 600 is hers.
TEST_P(SessionPaymentsTest, ThePaymentsAreTheSessionsSumsByTypeAndOfTheLoggedInUser)
{
    const int session = AddCashSession(m_desk1, {QDate(2026, 11, 2), QTime(8, 0)});
    const QDateTime at(QDate(2026, 11, 2), QTime(9, 0));
    AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, at, m_annaDataId, 1, {{11, 0, 600 * kCrown, 0, 120 * kCrown}}});
    AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, at, m_boDataId, 1, {{11, 0, 400 * kCrown, 0, 80 * kCrown}}});
    AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, at, m_boDataId, 3, {{11, 0, 250 * kCrown, 0, 50 * kCrown}}});
    AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, at, m_annaDataId, 2, {{11, 0, 70 * kCrown, 0, 14 * kCrown}}});
    AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, at, m_annaDataId, 4, {{11, 0, 30 * kCrown, 0, 6 * kCrown}}});

    // Receipts are stored with the user's data id, but the load takes the user id, so the sums of
    // her own also depend on matching the two.
    const TSessionPayments payments = LoadSessionPayments(Anna(), session, m_annaUserId);
    EXPECT_EQ(payments.cash.fee, 1'000 * kCrown);
    EXPECT_EQ(payments.cash.tax, 200 * kCrown);
    EXPECT_EQ(payments.card.fee, 250 * kCrown);
    EXPECT_EQ(payments.card.tax, 50 * kCrown);
    EXPECT_EQ(payments.invoice.fee, 70 * kCrown);
    EXPECT_EQ(payments.invoice.tax, 14 * kCrown);
    EXPECT_EQ(payments.invoiceBasis.fee, 30 * kCrown);
    EXPECT_EQ(payments.myCash, 600 * kCrown);
    // Bo took the only card payment, so Anna's share is zero although the card total is 250.
    EXPECT_EQ(payments.myCard, 0);
    // Session 0 stands for no session and gives zero sums.
    EXPECT_EQ(LoadSessionPayments(Anna(), 0, m_annaUserId).cash.fee, 0);
}

TEST_P(SessionPaymentsTest, TheCancellationAndRefundFiguresAreTheSessionsStoredUndoings)
{
    using namespace EcClientFacade;
    const int session = AddCashSession(m_desk1, {QDate(2026, 11, 2), QTime(8, 0)});
    const QDateTime at(QDate(2026, 11, 2), QTime(9, 0));
    const QList<int> refunded = AddStoredReceipt(
        {session, m_desk1, m_clinic, m_norrby, at, m_annaDataId, 1, {{11, 0, 600 * kCrown, 0, 120 * kCrown}}});
    const QList<int> cancelled = AddStoredReceipt(
        {session, m_desk1, m_clinic, m_norrby, at, m_annaDataId, 3, {{11, 0, 250 * kCrown, 0, 50 * kCrown}}});
    // AddStoredReceipt answers with article line ids, but the undo calls want the receipt's main
    // id, so it is read from the stored line.
    const auto receiptOf = [&](int trArticleId) {
        const FacadeDataSet line = FacadeProxy::Call(Anna(), GetTrArticle, trArticleId);
        line->First();
        return line->FieldByName(kTrMainID).AsInteger();
    };
    // Called anew for both undoings, so that the refund and the cancellation do not share one row.
    const auto mainRow = [&] { return UndoingRow(Anna(), session, m_desk1, 1); };
    TCurrentAccounting accounting;
    accounting.TrSessionID = session;
    // The receipts alone must not count; the figures rise only once the undoings are saved.
    LoadCancelRefundTotals(Anna(), accounting);
    EXPECT_EQ(accounting.RefundCount, 0);
    EXPECT_EQ(accounting.CancelledInSession, 0);

    FacadeProxy::Call(Anna(), SaveTrRefund, *mainRow(), receiptOf(refunded.first()),
                      AddUndoType(kRefundTypeTermList, QStringLiteral("Complaint")), refunded, QString());
    FacadeProxy::Call(Anna(), SaveTrCancellation, *mainRow(), receiptOf(cancelled.first()),
                      AddUndoType(kCancellationTypeTermList, QStringLiteral("Twice")), QString());
    LoadCancelRefundTotals(Anna(), accounting);
    EXPECT_EQ(accounting.RefundCount, 1);
    EXPECT_EQ(accounting.RefundedAmount, 600 * kCrown);
    EXPECT_EQ(accounting.RefundedVAT, 120 * kCrown);
    EXPECT_EQ(accounting.CancelledInSession, 1);
    EXPECT_EQ(accounting.CancelledInOtherSession, 0);
    EXPECT_EQ(accounting.CancelledByOtherSession, 0);

    // The same object still holds the earlier figures, so the load has to clear them when there is
    // no session.
    accounting.TrSessionID = 0;
    LoadCancelRefundTotals(Anna(), accounting);
    EXPECT_EQ(accounting.RefundCount, 0);
    EXPECT_EQ(accounting.RefundedAmount, 0);
    EXPECT_EQ(accounting.CancelledInSession, 0);
}

// Runs the stored tests once for each backend; the plain TEST cases above need no store.
INSTANTIATE_TEST_SUITE_P(Backends, SessionPaymentsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
