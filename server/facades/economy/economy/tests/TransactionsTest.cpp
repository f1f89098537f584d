/*
 * Saves receipts through the facade and checks what is stored, refused and summed, once for each
 * database backend. SetUp opens a cash session and adds two items, and Visit describes a valid
 * receipt on that session. A test saves the description as it is or changes a copy first, and Save
 * turns it into recordsets for SaveTransaction. Results are then read back through the facade or
 * by SQL on the tables, so both the answer and the stored rows are checked. The tests count rows,
 * so the order of saves within a test matters.
 */
#include "DataSetField.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// Holds the session and items that the tests share, with helpers that keep a receipt as plain
// values until it is sent.
class TransactionsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip raised in the base SetUp only leaves that method, so without this return the
        // lines below would run without a prepared world.
        if (IsSkipped())
            return;
        m_session = AddCashSession(m_desk1, At(5, 8));
        m_visit = AddItem(m_clinic, QStringLiteral("Visit"));
        m_sample = AddItem(m_clinic, QStringLiteral("Sample"));
    }

    // One receipt line. The amounts are raw currency integers, and localId is a temporary number
    // that ties items to their line within one save. The tests use negative ones.
    struct Line {
        int localId;
        int ecArticleId;
        qint64 fee;
        qint64 comp = 0;
        qint64 tax = 0;
    };
    // The values of one receipt before they become recordsets. Payment type 3 is the card payment
    // of the tests below, and patientId 0 means no payer. mainRows stays 1 except where a test
    // sends two transaction rows to have them refused.
    struct Receipt {
        int trSessionId;
        int ecCashRegId;
        int paymentType = 3;
        int patientId = 0;
        QList<Line> lines = {};
        QList<std::pair<int, int>> items = {}; // local line id, item
        int mainRows = 1;
    };

    // Works on the current row, which must be open for editing: Save calls it between Append and
    // Post.
    static void SetSums(DataSet& rows, qint64 fee, qint64 comp, qint64 tax)
    {
        rows.FieldByName(kSubFee).SetAsCurrencyRaw(fee);
        rows.FieldByName(kSubComp).SetAsCurrencyRaw(comp);
        rows.FieldByName(kSubTax).SetAsCurrencyRaw(tax);
    }

    // Asks the facade for blank recordsets, fills them from the description and returns the id
    // that SaveTransaction gives. Errors pass through to the caller, which lets the tests read
    // their codes.
    int Save(const FacadeSession& caller, const Receipt& receipt)
    {
        auto [main, articles, items] = FacadeProxy::Call(caller, NewTransactionRecordsets);
        for (int i = 0; i < receipt.mainRows; ++i) {
            main->Append();
            main->FieldByName(kTrSessionID).SetValue(receipt.trSessionId);
            main->FieldByName(kEcCashRegID).SetValue(receipt.ecCashRegId);
            main->FieldByName(kEcPaymentType).SetValue(receipt.paymentType);
            main->FieldByName(kPatientID).SetValue(receipt.patientId);
            // This number and the sums of 1 below are deliberately wrong. The server must replace
            // them, as the first test expects number 1 and the sums of the lines.
            main->FieldByName(kNumber).SetValue(999);
            SetSums(*main, 1, 1, 1);
            main->Post();
        }
        for (const Line& line : receipt.lines) {
            articles->Append();
            articles->FieldByName(kTrArticleID).SetValue(line.localId);
            articles->FieldByName(kEcArticleID).SetValue(line.ecArticleId);
            SetSums(*articles, line.fee, line.comp, line.tax);
            articles->Post();
        }
        for (const auto& [localId, item] : receipt.items) {
            items->Append();
            items->FieldByName(kTrArticleID).SetValue(localId);
            items->FieldByName(kEcItemID).SetValue(item);
            // Item amounts must not enter the receipt's sums: three items of 100 would otherwise
            // raise the fee of Visit from 1255001 to 1255301.
            SetSums(*items, 100, 0, 20);
            items->Post();
        }
        // The detail recordsets are sent as they come, without rows, because SaveTransaction takes
        // six recordsets.
        auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(caller, NewArticleDetailRecordsets);
        return FacadeProxy::Call(caller, SaveTransaction, *main, *articles, *items, *itemCodes, *itemFuncs, *claims);
    }

    // Two lines, the first with two items and the second with one. The second fee is a single raw
    // unit, so a sum that is rounded or drops a line shows up: 1255000 + 1 = 1255001.
    Receipt Visit() const
    {
        return {.trSessionId = m_session,
                .ecCashRegId = m_desk1,
                .patientId = m_marta,
                .lines = {{-1, 11, 125'5000, 100'0000, 25'1000}, {-2, 12, 1, 0, 0}},
                .items = {{-1, m_visit}, {-1, m_sample}, {-2, m_visit}}};
    }

    int StoredReceipts() { return test::CoreRows(Db()).Count(QStringLiteral("tr_mains")); }

    // Stands still, so the transaction date can be compared exactly with At(5, 10).
    test::ManualClock m_clock{At(5, 10)};
    int m_session = 0;
    int m_visit = 0;
    int m_sample = 0;
};

// Covers what the server sets itself: number, module, creator, unit, date and sums, none of which
// Save sends with a usable value.
TEST_P(TransactionsTest, AReceiptIsStoredWholeNumberedAndSummedByTheServer)
{
    const int first = Save(Anna(), Visit());
    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetTrMain, first);
    row->First();
    EXPECT_EQ(row->FieldByName(kNumber).AsInteger(), 1);
    EXPECT_EQ(row->FieldByName(kEcModuleID).AsInteger(), m_clinic);
    EXPECT_EQ(row->FieldByName(kCreatedBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(kUnitID).AsInteger(), m_norrby);
    EXPECT_EQ(row->FieldByName(kTrDate).AsDateTime(), At(5, 10));
    EXPECT_EQ(row->FieldByName(kSubFee).AsCurrencyRaw(), 125'5001);
    EXPECT_EQ(row->FieldByName(kSubComp).AsCurrencyRaw(), 100'0000);
    EXPECT_EQ(row->FieldByName(kSubTax).AsCurrencyRaw(), 25'1000);
    EXPECT_TRUE(row->FieldByName(kAddressID).IsNull());

    // What the session report reads, one query per recordset.
    EXPECT_EQ(Rows(QStringLiteral("SELECT a.ec_article_id, m.ec_payment_type, a.cancel_refund_status, a.sub_fee, "
                                  "a.sub_comp, a.sub_tax FROM tr_articles a JOIN tr_mains m ON m.tr_main_id = "
                                  "a.tr_main_id WHERE m.tr_session_id = %1 ORDER BY a.tr_article_id")
                       .arg(m_session)),
              QStringList({"11|3|0|1255000|1000000|251000", "12|3|0|1|0|0"}));
    // Each item must hang on the stored line that its local id pointed to: -1 leads to article 11
    // and -2 to article 12, in the order sent.
    EXPECT_EQ(Rows(QStringLiteral("SELECT a.ec_article_id, i.ec_item_id, i.sub_fee, i.sub_tax FROM tr_article_items i "
                                  "JOIN tr_articles a ON a.tr_article_id = i.tr_article_id JOIN tr_mains m ON "
                                  "m.tr_main_id = a.tr_main_id WHERE m.tr_session_id = %1 ORDER BY i.tr_article_item_id")
                       .arg(m_session)),
              QStringList({QStringLiteral("11|%1|100|20").arg(m_visit), QStringLiteral("11|%1|100|20").arg(m_sample),
                           QStringLiteral("12|%1|100|20").arg(m_visit)}));

    // The same receipt again gets the next number, while a receipt for a register of another
    // module starts at 1.
    const int second = Save(Anna(), Visit());
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMain, second), kNumber), QStringList({"2"}));
    const int dental = AddEcModule(QStringLiteral("Dental"));
    const int chair = AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    Receipt other = Visit();
    other.ecCashRegId = chair;
    other.trSessionId = AddCashSession(chair, At(5, 8));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMain, Save(Anna(), other)), kNumber), QStringList({"1"}));
}

// Each case breaks one rule of an otherwise valid receipt and expects that rule's own error code,
// with no receipt or line left behind.
TEST_P(TransactionsTest, AReceiptThatCannotBeStoredWholeStoresNothing)
{
    const int closed = AddCashSession(m_desk2, At(5, 6));
    SqlQuery(Db(), QStringLiteral("UPDATE ec_cash_sessions SET closed_time = start_time WHERE tr_session_id = :s"))
        .Bind(QStringLiteral("s"), closed)
        .Exec();
    // Changes a fresh copy, so that no case carries over the change of another.
    const auto with = [this](auto change) {
        Receipt receipt = Visit();
        change(receipt);
        return receipt;
    };
    const struct Case {
        const char* what;
        Receipt receipt;
        int code;
    } cases[] = {
        {"an item of no line", with([](Receipt& r) { r.items << std::make_pair(-7, r.items.first().second); }),
         kItemOfNoLineCode},
        {"no line", with([](Receipt& r) {
             // The items go as well, since items left without their line would be a second reason
             // to refuse the receipt.
             r.lines.clear();
             r.items.clear();
         }),
         kReceiptWithoutLinesCode},
        {"two transaction rows", with([](Receipt& r) { r.mainRows = 2; }), kOneTransactionAtATimeCode},
        {"a closed session", with([&](Receipt& r) {
             // The register moves along with the session, so that the closed session is the only
             // thing wrong.
             r.trSessionId = closed;
             r.ecCashRegId = m_desk2;
         }),
         kCashSessionClosedCode},
        {"another cash register than the session's", with([&](Receipt& r) { r.ecCashRegId = m_desk2; }),
         kEventOfAnotherCashRegisterCode},
        {"a session that does not exist", with([](Receipt& r) { r.trSessionId = 9999; }), kCashSessionNotFoundCode},
        {"payment type 0", with([](Receipt& r) { r.paymentType = 0; }), kUnknownPaymentTypeCode},
        {"payment type 5", with([](Receipt& r) { r.paymentType = 5; }), kUnknownPaymentTypeCode},
        {"an invoice without payer", with([](Receipt& r) {
             r.paymentType = 2;
             r.patientId = 0;
         }),
         kInvoiceWithoutPayerCode},
        {"an invoice basis without payer", with([](Receipt& r) {
             r.paymentType = 4;
             r.patientId = 0;
         }),
         kInvoiceWithoutPayerCode},
    };
    // The counts are compared with 0 after every case, so nothing may be saved successfully before
    // this loop ends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), c.receipt); }), c.code);
        EXPECT_EQ(StoredReceipts(), 0);
        EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_articles")), 0);
    }
    // The payer is required for types 2 and 4 only as far as these cases go: a cash receipt
    // without one is accepted.
    EXPECT_GT(Save(Anna(), with([](Receipt& r) {
                       r.paymentType = 1;
                       r.patientId = 0;
                   })),
              0);
}

// An invoice gets status N in both status fields and one event over the full fee of 1255001.
TEST_P(TransactionsTest, AnInvoiceIsStoredWithItsFirstInvoiceEvent)
{
    Receipt invoice = Visit();
    invoice.paymentType = 2;
    const int stored = Save(Anna(), invoice);
    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetTrMain, stored);
    EXPECT_EQ(Column(*row, kInvoiceStatus1), QStringList({"N"}));
    EXPECT_EQ(Column(*row, kInvoiceStatus2), QStringList({"N"}));
    // The expected date is read from tr_mains in the same text form, so the comparison does not
    // depend on how a backend writes dates. It relies on the invoice being the only receipt so
    // far.
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_main_id, created_by, event_type, invoice_status, amount, event_date FROM "
                                  "tr_invoice_events")),
              QStringList({QStringLiteral("%1|%2|N|N|1255001|%3")
                               .arg(stored)
                               .arg(m_annaDataId)
                               .arg(Rows(QStringLiteral("SELECT tr_date FROM tr_mains")).first())}));

    const int card = Save(Anna(), Visit());
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMain, card), kInvoiceStatus1), QStringList({""}));
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_invoice_events")), 1) << "a card payment has no invoice event";
}

// Anna may use the register and Bo may not: he gets 244 for both saving and reading, and his
// refused save leaves the count at 1.
TEST_P(TransactionsTest, ReceiptsAreStoredAndReadByTheCashRegistersUsers)
{
    const int stored = Save(Anna(), Visit());
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Bo(), Visit()); }), 244);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetTrMain, stored); }), 244);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetTrMain, 9999); }), kTransactionNotFoundCode);
    EXPECT_EQ(StoredReceipts(), 1);
}

// Adds a cash receipt of 500000 to the card receipt and asks for the sums with one filter at a
// time.
TEST_P(TransactionsTest, SessionSumsCountTheLinesOfThePaymentTypeUserAndArticlesAsked)
{
    Save(Anna(), Visit()); // card: lines of articles 11 and 12
    Receipt cash = Visit();
    cash.paymentType = 1;
    cash.lines = {{-1, 11, 50'0000, 0, 10'0000}};
    cash.items = {};
    Save(Anna(), cash);
    // An expected value counts lines, then distinct receipts. Everything gives 3 lines on 2
    // receipts, with fee 1255001 + 500000 = 1755001 and tax 251000 + 100000 = 351000. A filter
    // value of 0 or an empty article list means no restriction.
    const struct Case {
        const char* what;
        int paymentKind;
        int userId; // 1: anna, 2: bo
        QList<int> articles;
        QString expected; // articles:receipts:fee:tax
    } cases[] = {
        {"everything", 0, 0, {}, "3:2:1755001:351000"},   {"card", 3, 0, {}, "2:1:1255001:251000"},
        {"cash", 1, 0, {}, "1:1:500000:100000"},          {"invoice", 2, 0, {}, "0:0:0:0"},
        {"anna's", 0, 1, {}, "3:2:1755001:351000"},       {"bo's", 0, 2, {}, "0:0:0:0"},
        {"article 11", 0, 0, {11}, "2:2:1755000:351000"}, {"articles 12 and 13", 0, 0, {12, 13}, "1:1:1:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // User ids exist only once the world is set up, so the table holds 1 or 2 and the real id
        // is looked up here.
        const int user = c.userId == 1 ? m_annaUserId : c.userId == 2 ? m_boUserId : 0;
        const FacadeDataSet sums = FacadeProxy::Call(Anna(), GetSessionSums, m_session, c.paymentKind, user, c.articles);
        // A filter that matches nothing still gives one row of zeros. The assertion stops the test
        // before a missing row would be read.
        ASSERT_EQ(sums->RecordCount(), 1);
        sums->First();
        EXPECT_EQ(QStringLiteral("%1:%2:%3:%4")
                      .arg(sums->FieldByName(kTrArticleCount).AsInteger())
                      .arg(sums->FieldByName(kTrMainCount).AsInteger())
                      .arg(sums->FieldByName(kSubFee).AsCurrencyRaw())
                      .arg(sums->FieldByName(kSubTax).AsCurrencyRaw()),
                  c.expected);
    }
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetSessionSums, m_session, 0, 0, QList<int>()); }), 244);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetSessionSums, 9999, 0, 0, QList<int>()); }),
              kCashSessionNotFoundCode);
}

// Runs each test above once per backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, TransactionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
