/*
 * Runs refunds and cancellations through the economy facade against a real database and checks
 * what is stored, listed and refused. The fixture opens a cash session, registers one refund type
 * and one cancellation type, and stores a paid receipt of two lines; the tests then save undoing
 * transactions through Refund or Cancel, which fill in that session, desk, receipt and type
 * wherever a test leaves a 0. Results are read back through the facade, while refusals are judged
 * by error code and by comparing Stored() before and after. The later tests read the patient,
 * session, period and article line lists over the same data.
 */
#include "DataSetField.h"
#include "EcReportFacade.h"
#include "FacadeError.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// The line statuses the tests rely on: 0 is untouched, 1 a line that has been refunded, 2 its copy
// in the refund, 4 a line that has been cancelled, 8 its copy in the cancellation.
class RefundsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // rows below would be added to a world that was not set up.
        if (IsSkipped())
            return;
        // The order matters: the receipt added last is stored in this session and its first line
        // refers to m_visit, so both ids must exist before AddPaidReceipt runs.
        m_session = AddCashSession(m_desk1, At(5, 8));
        m_visit = AddItem(m_clinic, QStringLiteral("Visit"));
        m_cashRefund = AddUndoType(kRefundTypeTermList, QStringLiteral("Wrong article"));
        m_cancelled = AddUndoType(kCancellationTypeTermList, QStringLiteral("Registered twice"));
        m_paid = AddPaidReceipt(m_session, m_desk1);
    }

    // The ids follow the order of the receipt: lines.at(0) is the line of 300.00 and lines.at(1)
    // the one of 50.00. Tests pick lines by these positions.
    struct Paid {
        int trMainId;
        QList<int> lines;
    };
    // Märta's cash receipt of two lines: 300.00 with tax 60.00 and 50.00 with tax 10.00.
    Paid AddPaidReceipt(int trSessionId, int ecCashRegId)
    {
        // Amounts are raw currency values with four decimals, so 300'0000 is 300.00. Only the
        // first line has an item, which lets a test check that a refund copies and negates items
        // as well.
        const QList<int> lines = AddStoredReceipt(
            {trSessionId,
             ecCashRegId,
             m_clinic,
             m_norrby,
             At(5, 9),
             m_annaDataId,
             1,
             {{11, 0, 300'0000, 150'0000, 60'0000, {{m_visit, 300'0000}}}, {12, 0, 50'0000, 0, 10'0000}}});
        // AddStoredReceipt hands back line ids only, so the transaction they belong to is looked
        // up through the first of them.
        const int trMainId = SqlQuery(Db(), QStringLiteral("SELECT tr_main_id FROM tr_articles WHERE tr_article_id = :line"))
                                 .Bind(QStringLiteral("line"), lines.first())
                                 .ExecScalar()
                                 .toInt();
        // The patient is set afterwards by SQL. A receipt stored without this step belongs to no
        // patient, which the test of the patient's transactions uses.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET patient_id = :patient WHERE tr_main_id = :main"))
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("main"), trMainId)
            .Exec();
        return {trMainId, lines};
    }

    // The transaction row that refunds or cancels: in the session of the cash register.
    struct Undo {
        int trSessionId = 0; // 0: the open session of Desk 1
        // 0: Desk 1. It is filled in separately from the session, so a test that names a session
        // of Desk 2 must name m_desk2 too, or the row would pair that session with Desk 1.
        int ecCashRegId = 0;
        // Goes into the row to be saved: the first test passes 3 and reads 3 back. A refund with 2
        // is refused.
        int paymentType = 1;
    };

    // Turns the zeros of Undo into the fixture's ids. An id of 0 can therefore not be sent to the
    // facade through this helper.
    FacadeDataSet MainRow(const FacadeSession& caller, const Undo& undo) const
    {
        return UndoingRow(caller, undo.trSessionId ? undo.trSessionId : m_session, undo.ecCashRegId ? undo.ecCashRegId : m_desk1,
                          undo.paymentType);
    }

    // Kept an aggregate so that a test can give the lines alone or step past defaults: {rest, {},
    // 0, refund} keeps the desk and the type and replaces only the receipt.
    struct RefundRequest {
        QList<int> lines;
        Undo undo = {};
        int typeId = 0;      // 0: "Wrong article"
        int orgTrMainId = 0; // 0: the paid receipt
    };

    // Returns the id of the new refund transaction. A refused save surfaces as a facade error
    // instead, which is why tests of refusals wrap the call in FacadeErrorCodeOf.
    int RefundAs(const FacadeSession& caller, const RefundRequest& request)
    {
        return FacadeProxy::Call(caller, SaveTrRefund, *MainRow(caller, request.undo),
                                 request.orgTrMainId ? request.orgTrMainId : m_paid.trMainId,
                                 request.typeId ? request.typeId : m_cashRefund, request.lines, QStringLiteral("Paid twice"));
    }
    int Refund(const RefundRequest& request) { return RefundAs(Anna(), request); }

    int Cancel(int orgTrMainId) { return Cancel(orgTrMainId, Undo{}); }
    // Takes no lines, unlike a refund, because a cancellation covers the whole receipt. The facade
    // returns a pair, whose first part is expected to be empty for these receipts.
    int Cancel(int orgTrMainId, const Undo& undo, int typeId = 0)
    {
        const auto [levels, trMainId] = FacadeProxy::Call(Anna(), SaveTrCancellation, *MainRow(Anna(), undo), orgTrMainId,
                                                          typeId ? typeId : m_cancelled, QStringLiteral("By mistake"));
        EXPECT_TRUE(levels->IsEmpty());
        return trMainId;
    }

    // One text per line, in the order of the receipt: after a refund of lines.at(1) alone the paid
    // receipt gives {"0", "1"}.
    QStringList Statuses(int trMainId)
    {
        return Column(*FacadeProxy::Call(Anna(), GetTrMainArticles, trMainId), kCancelRefundStatus);
    }

    // What a refused save must leave as it was.
    QStringList Stored()
    {
        // Joins three row lists into one that can be compared in a single step: lines with owner,
        // status and fee, then transactions with their numbers, then the refund and cancellation
        // links. A half-finished save would show up as an extra row, a changed status or a used
        // number.
        return Rows(QStringLiteral("SELECT tr_article_id, tr_main_id, cancel_refund_status, sub_fee FROM tr_articles "
                                   "ORDER BY tr_article_id")) +
               Rows(QStringLiteral("SELECT tr_main_id, number FROM tr_mains ORDER BY tr_main_id")) +
               Rows(QStringLiteral("SELECT tr_main_id FROM tr_refunds UNION ALL SELECT tr_main_id FROM tr_cancellations"));
    }

    FacadeDataSet Totals(int trSessionId)
    {
        FacadeDataSet totals = FacadeProxy::Call(Anna(), GetSessionCancelRefundTotals, trSessionId);
        // Moves to the first row here, so that callers can read fields at once.
        totals->First();
        return totals;
    }

    // Stands at the time the first test expects as the date of a refund. Stored receipts are dated
    // At(5, 9), so a date copied from the receipt would be noticed.
    test::ManualClock m_clock{At(5, 10)};
    int m_session = 0;
    int m_visit = 0;
    int m_cashRefund = 0;
    int m_cancelled = 0;
    Paid m_paid;
};

TEST_P(RefundsTest, ARefundCopiesTheLinesNegatedAndMarksThemRefunded)
{
    // Refunds both lines with a payment type of its own, to show that the type comes from the row
    // sent in.
    const int refund = Refund({m_paid.lines, {.paymentType = 3}});

    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetTrMain, refund);
    row->First();
    EXPECT_EQ(row->FieldByName(kEcPaymentType).AsInteger(), 3);
    EXPECT_EQ(row->FieldByName(kPatientID).AsInteger(), m_marta);
    // The sum of both negated lines: -(300.00 + 50.00). The tax below is -(60.00 + 10.00).
    EXPECT_EQ(row->FieldByName(kSubFee).AsCurrencyRaw(), -350'0000);
    // Not negated but zero, although the first paid line was stored with 150.00 here. The copied
    // lines and items below follow the same rule.
    EXPECT_EQ(row->FieldByName(kSubComp).AsCurrencyRaw(), 0);
    EXPECT_EQ(row->FieldByName(kSubTax).AsCurrencyRaw(), -70'0000);
    EXPECT_EQ(row->FieldByName(kTrDate).AsDateTime(), At(5, 10));

    const FacadeDataSet copies = FacadeProxy::Call(Anna(), GetTrMainArticles, refund);
    EXPECT_EQ(Column(*copies, kSubFee), QStringList({"-300", "-50"}));
    EXPECT_EQ(Column(*copies, kSubComp), QStringList({"0", "0"}));
    EXPECT_EQ(Column(*copies, kCancelRefundStatus), QStringList({"2", "2"}));
    copies->First();
    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetTrArticleItems, copies->FieldByName(kTrArticleID).AsInteger());
    EXPECT_EQ(Column(*items, kSubFee), QStringList({"-300"}));
    EXPECT_EQ(Column(*items, kSubComp), QStringList({"0"}));
    // The originals get a different mark from their copies, so the two sides of a refund can be
    // told apart by status alone.
    EXPECT_EQ(Statuses(m_paid.trMainId), QStringList({"1", "1"}));

    const FacadeDataSet link = FacadeProxy::Call(Anna(), GetTrRefund, refund);
    ASSERT_EQ(link->RecordCount(), 1);
    link->First();
    EXPECT_EQ(link->FieldByName(kOrgTrMainID).AsInteger(), m_paid.trMainId);
    EXPECT_EQ(link->FieldByName(kRefundTypeName).AsString(), QStringLiteral("Wrong article"));
    EXPECT_EQ(link->FieldByName(kComment).AsString(), QStringLiteral("Paid twice"));
    // The link is found from the refunding transaction only; asking with the receipt that was
    // refunded gives an empty set, not an error.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetTrRefund, m_paid.trMainId)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetTrCancellation, refund)->IsEmpty());
}

TEST_P(RefundsTest, APartialRefundLeavesTheOtherLinesAndNoLineIsRefundedTwice)
{
    const int first = Refund({{m_paid.lines.at(1)}});
    EXPECT_EQ(Statuses(m_paid.trMainId), QStringList({"0", "1"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Refund({{m_paid.lines.at(1)}}); }), kLineRefundedCode);
    // One line already refunded is enough to refuse the whole request. The refund of lines.at(0)
    // just after succeeds, so the refused attempt did not mark it.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Refund({m_paid.lines}); }), kLineRefundedCode);
    const int second = Refund({{m_paid.lines.at(0)}});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Refund({{m_paid.lines.at(0)}}); }), kLineRefundedCode);

    // Together the refunds pay back exactly what was paid.
    qint64 refunded = 0;
    for (const int trMainId : {first, second}) {
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetTrMain, trMainId);
        row->First();
        // The stored fees are negative, so subtracting them adds up: 0 - (-50.00) is 50.00, and
        // 50.00 - (-300.00) is 350.00.
        refunded -= row->FieldByName(kSubFee).AsCurrencyRaw();
    }
    EXPECT_EQ(refunded, 350'0000);
}

TEST_P(RefundsTest, ARefusedRefundOrCancellationStoresNothing)
{
    const Paid other = AddPaidReceipt(m_session, m_desk1);
    // Leaves the fixture's receipt partly refunded. That is what the case of a cancellation with
    // refunded lines needs, and it also supplies a refund to try to undo.
    const int refund = Refund({{m_paid.lines.at(0)}});
    // Desk 2 gets one closed and one open session, so that a refusal for a closed session and one
    // for another cash register can be provoked separately.
    const int closed = AddCashSession(m_desk2, At(5, 6), At(5, 7));
    const int openDesk2 = AddCashSession(m_desk2, At(5, 8));
    // The one line of the receipt that can still be refunded. Cases built on it are refused for
    // the reason they name and not because of the line.
    const QList<int> rest = {m_paid.lines.at(1)};
    struct Case {
        const char* name;
        std::function<void()> save;
        int code;
    };
    // The lambdas capture by reference and run in the loop below, while the ids they use are still
    // in scope. A line listed twice gives the same code as a line refunded earlier.
    const QList<Case> cases = {
        {"a line of another receipt", [&] { Refund({{other.lines.first()}}); }, kLineOfAnotherReceiptCode},
        {"no line", [&] { Refund({}); }, kReceiptWithoutLinesCode},
        {"a line listed twice", [&] { Refund({rest + rest}); }, kLineRefundedCode},
        {"an invoice",
         [&] {
             Refund({rest, {.paymentType = 2}});
         },
         kRefundPaymentTypeCode},
        {"an unknown refund type",
         [&] {
             // An id that exists, but in the other term list: a cancellation type does not pass as
             // a refund type. The last case tries the reverse.
             Refund({rest, {}, m_cancelled});
         },
         kUnknownRefundTypeCode},
        {"a refund of a refund",
         [&] {
             // The line given belongs to the paid receipt and not to this refund, yet the expected
             // code is the one for undoing an undo, so that rule takes precedence over the check
             // of the lines.
             Refund({rest, {}, 0, refund});
         },
         kUndoOfUndoCode},
        {"a closed session",
         [&] {
             // The desk matches the session, which leaves the closed session as the only thing
             // wrong.
             Refund({rest, {closed, m_desk2}});
         },
         kCashSessionClosedCode},
        {"an unknown receipt",
         [&] {
             Refund({rest, {}, 0, 9999});
         },
         kTransactionNotFoundCode},
        {"a caller of another unit", [&] { RefundAs(Bo(), {rest}); }, 244},
        {"a cancellation with refunded lines", [&] { Cancel(m_paid.trMainId); }, kReceiptRefundedCode},
        {"a cancellation of a refund", [&] { Cancel(refund); }, kUndoOfUndoCode},
        {"a cancellation in another cash register",
         [&] {
             // The receipt is untouched and the session open; only the cash register differs from
             // the one that took the payment.
             Cancel(other.trMainId, {openDesk2, m_desk2});
         },
         kCancellationInAnotherCashRegisterCode},
        {"an unknown cancellation type", [&] { Cancel(other.trMainId, {}, m_cashRefund); }, kUnknownCancellationTypeCode},
    };
    // Taken once, after the setup and before the first case. It is not renewed in the loop, so
    // anything a case leaves behind also fails the cases after it.
    const QStringList before = Stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf(c.save), c.code);
        EXPECT_EQ(Stored(), before);
    }
}

TEST_P(RefundsTest, AReceiptIsCancelledOnceAndNotRefundedAfterwards)
{
    const int cancellation = Cancel(m_paid.trMainId);
    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetTrMain, cancellation);
    row->First();
    EXPECT_EQ(row->FieldByName(kEcPaymentType).AsInteger(), 1);
    EXPECT_EQ(row->FieldByName(kPatientID).AsInteger(), m_marta);
    EXPECT_EQ(row->FieldByName(kSubFee).AsCurrencyRaw(), -350'0000);
    // A cancellation uses its own pair of marks, 8 on the copies and 4 on the originals, where a
    // refund uses 2 and 1.
    EXPECT_EQ(Statuses(cancellation), QStringList({"8", "8"}));
    EXPECT_EQ(Statuses(m_paid.trMainId), QStringList({"4", "4"}));
    const FacadeDataSet link = FacadeProxy::Call(Anna(), GetTrCancellation, cancellation);
    ASSERT_EQ(link->RecordCount(), 1);
    link->First();
    EXPECT_EQ(link->FieldByName(kOrgTrMainID).AsInteger(), m_paid.trMainId);
    EXPECT_EQ(link->FieldByName(kCancellationTypeName).AsString(), QStringLiteral("Registered twice"));
    EXPECT_EQ(link->FieldByName(kComment).AsString(), QStringLiteral("By mistake"));

    const QStringList before = Stored();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Cancel(m_paid.trMainId); }), kReceiptCancelledCode);
    // Cancelling closes the receipt for refunds too, and the code names the cancellation rather
    // than a refunded line.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Refund({{m_paid.lines.at(0)}}); }), kReceiptCancelledCode);
    // The cancellation is itself an undo, so it is refused with another code than the receipt that
    // has already been cancelled.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Cancel(cancellation); }), kUndoOfUndoCode);
    EXPECT_EQ(Stored(), before);
}

TEST_P(RefundsTest, TheSessionTotalsCountCancellationsByTheirSessionsAndSumTheRefunds)
{
    // A closed session before the fixture's. Its receipt is still dated At(5, 9), after the
    // closing time, so the expected counts go by session and not by time.
    const int earlier = AddCashSession(m_desk1, At(5, 6), At(5, 7));
    const Paid ofEarlier = AddPaidReceipt(earlier, m_desk1);
    const Paid inSession = AddPaidReceipt(m_session, m_desk1);
    Refund({{m_paid.lines.at(0)}});
    // Both cancellations are made in the fixture's session: one of a receipt from that same
    // session, one of a receipt from the earlier session.
    Cancel(inSession.trMainId);
    Cancel(ofEarlier.trMainId);

    const FacadeDataSet now = Totals(m_session);
    EXPECT_EQ(now->FieldByName(kCancelledInSession).AsInteger(), 1);
    EXPECT_EQ(now->FieldByName(kCancelledInOtherSession).AsInteger(), 1);
    EXPECT_EQ(now->FieldByName(kCancelledByOtherSession).AsInteger(), 0);
    EXPECT_EQ(now->FieldByName(kRefundCount).AsInteger(), 1);
    // Reported as a positive amount, although the refund is stored as -300.00. The tax is turned
    // round in the same way.
    EXPECT_EQ(now->FieldByName(kRefundedAmount).AsCurrencyRaw(), 300'0000);
    EXPECT_EQ(now->FieldByName(kRefundedVAT).AsCurrencyRaw(), 60'0000);

    const FacadeDataSet before = Totals(earlier);
    EXPECT_EQ(before->FieldByName(kCancelledInSession).AsInteger(), 0);
    EXPECT_EQ(before->FieldByName(kCancelledInOtherSession).AsInteger(), 0);
    // The same cancellation seen from the other side: the earlier session counts it as done by
    // another session, while the fixture's session counted it as one in another session.
    EXPECT_EQ(before->FieldByName(kCancelledByOtherSession).AsInteger(), 1);
    EXPECT_EQ(before->FieldByName(kRefundCount).AsInteger(), 0);
    EXPECT_EQ(before->FieldByName(kRefundedAmount).AsCurrencyRaw(), 0);

    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetSessionCancelRefundTotals, m_session); }), 244);
}

TEST_P(RefundsTest, ALineMarkedCancelledIsNotRefunded)
{
    // One line already has the cancelled mark 4 and the other is untouched, a mix that Cancel does
    // not produce since it marks the whole receipt.
    const QList<int> lines = AddStoredReceipt(
        {m_session, m_desk1, m_clinic, m_norrby, At(5, 9), m_annaDataId, 1, {{11, 4, 10'0000}, {12, 0, 5'0000}}});
    const int trMainId = FacadeProxy::Call(Anna(), GetTrArticle, lines.first())->FieldByName(kTrMainID).AsInteger();
    const QStringList before = Stored();
    // The untouched line comes first, so that it is accepted before the cancelled one stops the
    // save. This makes the comparison below a check that the save is undone as a whole.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Refund({{lines.at(1), lines.at(0)}, {}, 0, trMainId}); }), kReceiptCancelledCode);
    EXPECT_EQ(Stored(), before) << "the copy of the line before it is not kept";
}

TEST_P(RefundsTest, ThePatientsTransactionsCarryTheirRefundAndCancellationLinks)
{
    const Paid cancelled = AddPaidReceipt(m_session, m_desk1);
    // Stored without a patient, so it must appear neither under the patient nor under patient 0.
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(5, 9), m_annaDataId, 1, {{13, 0, 1'0000}}});
    const int refund = Refund({{m_paid.lines.at(1)}});
    const int cancellation = Cancel(cancelled.trMainId);

    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetPatientTransactions, m_clinic, m_marta);
    EXPECT_EQ(Column(*rows, kTrMainID), QStringList({QString::number(m_paid.trMainId), QString::number(cancelled.trMainId),
                                                     QString::number(refund), QString::number(cancellation)}))
        << "the receipt without patient is not Märta's";
    const QString refundType = QString::number(m_cashRefund);
    const QString cancellationType = QString::number(m_cancelled);
    // Each link shows on both ends: the paid receipt names the type it was refunded by, the refund
    // names the type it refunded with, and 0 stands for no link. Cancellations work alike in the
    // two columns after.
    EXPECT_EQ(Column(*rows, kRefundTypeIDRefundedBy), QStringList({refundType, "0", "0", "0"}));
    EXPECT_EQ(Column(*rows, kRefundTypeIDRefunded), QStringList({"0", "0", refundType, "0"}));
    EXPECT_EQ(Column(*rows, kCancellationTypeIDCanceledBy), QStringList({"0", cancellationType, "0", "0"}));
    EXPECT_EQ(Column(*rows, kCancellationTypeIDCanceled), QStringList({"0", "0", "0", cancellationType}));

    const FacadeDataSet lines = FacadeProxy::Call(Anna(), GetPatientTransactionArticles, m_clinic, m_marta);
    // Seven lines in the order of their transactions: two paid, two of the receipt later
    // cancelled, one refunded, and two from the cancellation.
    EXPECT_EQ(Column(*lines, kSubFee), QStringList({"300", "50", "300", "50", "-50", "-300", "-50"}));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetPatientTransactions, m_clinic, 0)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(Bo(), GetPatientTransactions, m_clinic, m_marta)->IsEmpty())
        << "Bo uses none of the cash registers";
}

TEST_P(RefundsTest, TheSessionListHoldsItsTransactionsWithNamesLinksAndLines)
{
    const int otherSession = AddCashSession(m_desk2, At(5, 8));
    AddStoredReceipt({otherSession, m_desk2, m_clinic, m_norrby, At(5, 9), m_annaDataId, 1, {{13, 0, 1'0000}}});
    const int refund = Refund({{m_paid.lines.at(1)}});
    // Wide enough to leave nothing out by date, so that the session alone decides what is listed.
    const QDateTime anyTime[] = {QDateTime(QDate(100, 1, 1), QTime(0, 0)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))};

    const auto [rows, lines] = FacadeProxy::Call(Anna(), GetTransactionList, m_clinic, anyTime[0], anyTime[1], m_session);
    EXPECT_EQ(Column(*rows, kTrMainID), QStringList({QString::number(m_paid.trMainId), QString::number(refund)}))
        << "the receipt of Desk 2's session is not listed";
    EXPECT_EQ(Column(*rows, kPatientName), QStringList({"Öberg, Märta", "Öberg, Märta"}));
    EXPECT_EQ(Column(*rows, kTransactionCodeNumber), QStringList({"194803122383", "194803122383"}));
    EXPECT_EQ(Column(*rows, kCreatedByName), QStringList({"Anna Berg", "Anna Berg"}));
    EXPECT_EQ(Column(*rows, kCashRegName), QStringList({"Desk 1", "Desk 1"}));
    EXPECT_EQ(Column(*rows, kTrSessionID), QStringList({QString::number(m_session), QString::number(m_session)}));
    const QString refundType = QString::number(m_cashRefund);
    EXPECT_EQ(Column(*rows, kRefundTypeIDRefundedBy), QStringList({refundType, "0"}));
    EXPECT_EQ(Column(*rows, kRefundTypeIDRefunded), QStringList({"0", refundType}));
    // The paid receipt shows 0 although its lines come to 350.00: the list does not add up the
    // lines. The refund got its -50 when it was saved.
    EXPECT_EQ(Column(*rows, kSubFee), QStringList({"0", "-50"}));
    rows->First();
    EXPECT_EQ(rows->FieldByName(kTrDate).AsDateTime(), At(5, 9));

    const QString paid = QString::number(m_paid.trMainId);
    EXPECT_EQ(Column(*lines, kTrMainID), QStringList({paid, paid, QString::number(refund)}));
    EXPECT_EQ(Column(*lines, kSubFee), QStringList({"300", "50", "-50"}));
    EXPECT_EQ(Column(*lines, kSubTax), QStringList({"60", "10", "-10"}));
    // The refund's line keeps the article of the line it copies, here 12.
    EXPECT_EQ(Column(*lines, kEcArticleID), QStringList({"11", "12", "12"}));
}

TEST_P(RefundsTest, ThePeriodListHoldsTheModulesTransactionsOfTheCallersCashRegistersWithinTheDates)
{
    const int otherSession = AddCashSession(m_desk2, At(5, 8));
    // Dated exactly on an end of one of the periods below, to test the limits.
    const QList<int> desk2 = AddStoredReceipt(
        {otherSession, m_desk2, m_clinic, m_norrby, At(5, 11), m_annaDataId, 1, {{13, 0, 1'0000}}});
    // Same time and module as the paid receipt, so the cash register is the only thing that can
    // keep it out.
    AddStoredReceipt(
        {AddCashSession(m_deskS, At(5, 8)), m_deskS, m_clinic, m_soderby, At(5, 9), m_annaDataId, 1, {{13, 0, 2'0000}}});
    const QString desk2Main = Column(*FacadeProxy::Call(Anna(), GetTrArticle, desk2.first()), kTrMainID).first();
    const QString paid = QString::number(m_paid.trMainId);

    // Both ends of a period are included: At(5, 10) to At(5, 11) finds the receipt dated At(5,
    // 11), and a period that starts and ends at At(5, 9) finds the one of that time.
    const struct {
        QDateTime from;
        QDateTime to;
        QStringList expected;
    } cases[] = {
        {At(5, 8), At(5, 12), {paid, desk2Main}},
        {At(5, 10), At(5, 11), {desk2Main}},
        {At(5, 9), At(5, 9), {paid}},
        {At(5, 12), At(5, 13), {}},
    };
    for (const auto& c : cases) {
        // Session 0 means no particular session; the list then spans the cash registers the caller
        // uses.
        const auto [rows, lines] = FacadeProxy::Call(Anna(), GetTransactionList, m_clinic, c.from, c.to, 0);
        EXPECT_EQ(Column(*rows, kTrMainID), c.expected)
            << c.from.toString().toStdString() << " - " << c.to.toString().toStdString() << ": Desk S is not Anna's";
        QStringList lineMains = Column(*lines, kTrMainID);
        // The paid receipt has two lines, so its id comes twice. With the repeats gone, {paid,
        // paid, desk2Main} must equal the list of transactions, order included.
        lineMains.removeDuplicates();
        EXPECT_EQ(lineMains, c.expected) << "the lines follow their transactions";
    }
}

TEST_P(RefundsTest, TheTransactionsOfArticleLinesHoldOnlyThoseLinesAtTheCallersCashRegisters)
{
    const QList<int> foreign = AddStoredReceipt(
        {AddCashSession(m_deskS, At(5, 8)), m_deskS, m_clinic, m_soderby, At(5, 9), m_annaDataId, 1, {{13, 0, 2'0000}}});
    const int refund = Refund({{m_paid.lines.at(1)}});
    const QString paid = QString::number(m_paid.trMainId);
    const QString second = QString::number(m_paid.lines.at(1));

    // Asks for one line the caller may see and one from a cash register the caller does not use.
    // The second is left out without an error.
    const auto [rows, lines] = FacadeProxy::Call(Anna(), EcReportFacade::GetTransactionsByArticles,
                                                 EcReportFacade::IdSelection{{m_paid.lines.at(1), foreign.first()}});
    EXPECT_EQ(Column(*rows, kTrMainID), QStringList({paid})) << "Desk S is not Anna's; the refund holds other lines";
    EXPECT_EQ(Column(*rows, kRefundTypeIDRefundedBy), QStringList({QString::number(m_cashRefund)}));
    EXPECT_EQ(Column(*lines, kTrArticleID), QStringList({second})) << "only the lines asked for";
    EXPECT_EQ(Column(*lines, kSubFee), QStringList({"50"}));
    EXPECT_GT(refund, 0);

    const auto [none, noLines] = FacadeProxy::Call(Anna(), EcReportFacade::GetTransactionsByArticles,
                                                   EcReportFacade::IdSelection{});
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_TRUE(noLines->IsEmpty());
    // An empty selection still returns a set with its columns, so code that looks up fields need
    // not treat it specially.
    EXPECT_NE(noLines->FindField(kTrArticleID), nullptr);
    const auto [bosRows, bosLines] = FacadeProxy::Call(Bo(), EcReportFacade::GetTransactionsByArticles,
                                                       EcReportFacade::IdSelection{{m_paid.lines.at(0)}});
    EXPECT_TRUE(bosRows->IsEmpty()) << "Bo uses none of the cash registers";
    EXPECT_TRUE(bosLines->IsEmpty());
}

TEST_P(RefundsTest, TheTransactionListIsRefusedOutsideTheCallersSessionsAndModules)
{
    const int other = AddEcModule(QStringLiteral("Other"));
    // The caller is made a user of this desk, so the second case is refused because session and
    // module do not match and not for lack of access.
    const int otherSession = AddCashSession(AddCashRegister(other, m_norrby, QStringLiteral("Desk O"), {m_annaUserId}), At(5, 8));
    // The list by session or module answers with an error code, whereas the patient's transactions
    // and those of article lines come back empty for a user without access. Session 0 in the last
    // case leaves only the module to be checked.
    const struct {
        const char* what;
        bool asBo;
        int ecModuleId;
        int trSessionId;
        int code;
    } cases[] = {
        {"no such session", false, m_clinic, 999999, kCashSessionNotFoundCode},
        {"a session of another module", false, m_clinic, otherSession, kSessionOfAnotherModuleCode},
        {"a session of a cash register at a unit Bo is not a member of", true, m_clinic, m_session, kNotUnitMemberCode},
        {"a module Bo uses no cash register of", true, other, 0, kNotEcModuleUserCode},
    };
    for (const auto& c : cases) {
        const int code = test::FacadeErrorCodeOf([&] {
            FacadeProxy::Call(c.asBo ? Bo() : Anna(), GetTransactionList, c.ecModuleId, At(5, 0), At(5, 23), c.trSessionId);
        });
        EXPECT_EQ(code, c.code) << c.what;
    }
}

TEST_P(RefundsTest, TheTypesAreTheTermListsByName)
{
    // Added after "Wrong article" but expected before it, which shows that the order is by name.
    // The cancellation type must stay out of this list.
    AddUndoType(kRefundTypeTermList, QStringLiteral("Complaint"));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetRefundTypes), kTermName), QStringList({"Complaint", "Wrong article"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCancellationTypes), kTermName), QStringList({"Registered twice"}));
}

// Runs the tests above once for each backend; without it the TEST_P bodies would not be run.
INSTANTIATE_TEST_SUITE_P(Backends, RefundsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
