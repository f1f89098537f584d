/*
 * Checks how loaded transactions and lines are turned into the rows of the session list: names
 * filled in, claims and statuses worked out, and each line extended with values of its
 * transaction. Most tests start from one receipt and its refund, loaded through
 * LoadReceiptAndRefund, and read whole columns back as text. User and unit names come from
 * recording callbacks, so the number and order of lookups can be checked too. The last test looks
 * at the column definitions alone and needs no data.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "SessionListColumns.h"
#include "SessionListData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// Two loads of rows as the server delivers them: a card receipt refunded by a later cash refund,
// with lines of two articles.
class SessionListDataTest : public ::testing::Test {
protected:
    // The payment items are handed over before any load, because Load needs them to turn item 7
    // into Visit fee.
    SessionListDataTest()
    {
        for (const FieldDef& def : TransactionListFields())
            m_transactions.AddFieldDef(def);
        for (const FieldDef& def : TransactionListArticleFields())
            m_lines.AddFieldDef(def);
        DataSet items;
        items.AddFieldDef({kEcPaymentTypeID, FieldType::Integer});
        items.AddFieldDef({kName, FieldType::String, 50});
        items.Append();
        items.FieldByName(kEcPaymentTypeID).SetAsInteger(7);
        items.FieldByName(kName).SetAsString(QStringLiteral("Visit fee"));
        items.Post();
        m_data.SetPaymentItems(items);
    }

    static QDateTime At(int day, int hour = 9) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    // The id doubles as the day in November, so it must lie between 1 and 30. The payment item is
    // a QVariant so that a null can be passed, and a refund link of 0 is left null rather than
    // written as zero.
    void AddTransaction(int trMainId, int paymentType, const QVariant& paymentItem, int refundedBy, int refunding)
    {
        m_transactions.Append();
        m_transactions.FieldByName(kTrMainID).SetAsInteger(trMainId);
        m_transactions.FieldByName(kTrDate).SetAsDateTime(At(trMainId, 14));
        m_transactions.FieldByName(kEcPaymentType).SetAsInteger(paymentType);
        m_transactions.FieldByName(kEcPaymentTypeID).SetValue(paymentItem);
        if (refundedBy)
            m_transactions.FieldByName(kRefundTypeIDRefundedBy).SetAsInteger(refundedBy);
        if (refunding)
            m_transactions.FieldByName(kRefundTypeIDRefunded).SetAsInteger(refunding);
        m_transactions.FieldByName(kPatientName).SetAsString(QStringLiteral("Öberg, Märta"));
        m_transactions.FieldByName(kTransactionCodeNumber).SetAsString(QStringLiteral("194803122383"));
        m_transactions.FieldByName(kCreatedByName).SetAsString(QStringLiteral("Anna Berg"));
        m_transactions.FieldByName(kInitial).SetAsString(QStringLiteral("AB"));
        m_transactions.FieldByName(kCashRegName).SetAsString(QStringLiteral("Desk 1"));
        m_transactions.Post();
    }
    // Amounts are raw currency with four decimals, so 300'0000 is 300. The tax is a fifth of the
    // fee, which gives 60, 10 and -10 for the three lines of LoadReceiptAndRefund.
    void AddLine(int trMainId, int ecArticleId, qint64 fee, qint64 comp, int createdBy, int unitId)
    {
        m_lines.Append();
        m_lines.FieldByName(kTrMainID).SetAsInteger(trMainId);
        m_lines.FieldByName(kTrArticleID).SetAsInteger(m_lines.RecordCount() + 100);
        m_lines.FieldByName(kEcArticleID).SetAsInteger(ecArticleId);
        m_lines.FieldByName(kArticleDate).SetAsDateTime(At(trMainId));
        m_lines.FieldByName(QStringLiteral("CreatedBy")).SetAsInteger(createdBy);
        m_lines.FieldByName(kOwnedBy).SetAsInteger(0);
        m_lines.FieldByName(kUnitID).SetAsInteger(unitId);
        m_lines.FieldByName(kSubFee).SetAsCurrencyRaw(fee);
        m_lines.FieldByName(QStringLiteral("SubComp")).SetAsCurrencyRaw(comp);
        m_lines.FieldByName(kSubTax).SetAsCurrencyRaw(fee / 5);
        m_lines.Post();
    }
    // Refund 21 ties the two rows together: the card receipt is refunded by it and the cash row
    // carries it out. Article 12 occurs on both and article 11 on the receipt only, which the
    // filter test relies on.
    void LoadReceiptAndRefund()
    {
        AddTransaction(1, 3, 7, 21, 0);
        AddTransaction(2, 1, QVariant(), 0, 21);
        AddLine(1, 11, 300'0000, 100'0000, 5, 40);
        AddLine(1, 12, 50'0000, 0, 6, 0);
        AddLine(2, 12, -50'0000, 0, 5, 41);
        m_data.Load(m_transactions, m_lines);
    }

    // Reading a column leaves the cursor behind the last row, so a caller has to move back to a
    // row before reading a single field.
    static QStringList Column(DataSet& rows, const QString& field)
    {
        QStringList values;
        for (rows.First(); !rows.Eof(); rows.Next())
            values << rows.FieldByName(field).AsString();
        return values;
    }

    // Declared before m_data, whose callbacks append to it, so it is constructed earlier and
    // destroyed later than they are.
    QStringList m_lookedUp;
    DataSet m_transactions;
    DataSet m_lines;
    TSessionListData m_data{[this](int id) {
                                m_lookedUp << QStringLiteral("user %1").arg(id);
                                return QStringLiteral("User %1").arg(id);
                            },
                            [this](int id) {
                                m_lookedUp << QStringLiteral("unit %1").arg(id);
                                return QStringLiteral("Unit %1").arg(id);
                            }};
};

TEST_F(SessionListDataTest, TransactionsGetTheirPaymentNamesStatusAndClaim)
{
    LoadReceiptAndRefund();
    DataSet& rows = m_data.TrMainList();
    EXPECT_EQ(Column(rows, QStringLiteral("PaymentTypeName")), QStringList({"Card", "Cash"}));
    EXPECT_EQ(Column(rows, QStringLiteral("PaymentItem")), QStringList({"Visit fee", ""}))
        << "a Null payment item is the empty item";
    // The link to refund 21 sits in a different field on each row, and that alone decides between
    // Refunded and Refunding.
    EXPECT_EQ(Column(rows, QStringLiteral("CanceledRefundStatus")), QStringList({"Refunded", "Refunding"}));
    EXPECT_EQ(Column(rows, kEcPaymentTypeID), QStringList({"7", "0"}));
    // The Column calls above ended past the last row.
    rows.First();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TrDateFloor")).AsDateTime(), QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
    EXPECT_EQ(m_data.Period().fromDate, At(1, 14));
    EXPECT_EQ(m_data.Period().toDate, At(2, 14));
}

TEST_F(SessionListDataTest, LinesCarryTheirNamesClaimAndTheirTransactionsValues)
{
    LoadReceiptAndRefund();
    DataSet& lines = m_data.TrArticleList();
    // The claim is compensation less fee: 100 - 300 is -200, 0 - 50 is -50, and the refunded
    // line's 0 - -50 is 50.
    EXPECT_EQ(Column(lines, QStringLiteral("Claim")), QStringList({"-200", "-50", "50"}));
    EXPECT_EQ(Column(lines, kCreatedByName), QStringList({"User 5", "User 6", "User 5"}));
    EXPECT_EQ(Column(lines, QStringLiteral("OwnedByName")), QStringList({"", "", ""}));
    EXPECT_EQ(Column(lines, QStringLiteral("UnitName")), QStringList({"Unit 40", "", "Unit 41"}));

    // The first two lines take their values from transaction 1 and the third from transaction 2.
    // Cashier is the transaction's creator, Anna Berg, and not the line's own creator, who is User
    // 5 or User 6.
    DataSet& extended = m_data.ArticleExtended();
    EXPECT_EQ(Column(extended, QStringLiteral("CodeNumber")), QStringList(3, QStringLiteral("194803122383")));
    EXPECT_EQ(Column(extended, QStringLiteral("Cashier")), QStringList(3, QStringLiteral("Anna Berg")));
    EXPECT_EQ(Column(extended, QStringLiteral("CashierInitial")), QStringList(3, QStringLiteral("AB")));
    EXPECT_EQ(Column(extended, QStringLiteral("PaymentTypeName")), QStringList({"Card", "Card", "Cash"}));
    // This field name differs from CanceledRefundStatus in the transaction list, so the two cannot
    // be swapped.
    EXPECT_EQ(Column(extended, QStringLiteral("CanceledRefundedStatus")), QStringList({"Refunded", "Refunded", "Refunding"}));
    EXPECT_EQ(Column(extended, kSubTax), QStringList({"60", "10", "-10"}));
}

TEST_F(SessionListDataTest, NamesAreLookedUpOnceOverLoads)
{
    LoadReceiptAndRefund();
    m_data.Load(m_transactions, m_lines);
    // User 5 occurs on two lines and both loads bring the same ids, yet each id is asked for once.
    // The users of all lines come before the units.
    EXPECT_EQ(m_lookedUp, QStringList({"user 5", "user 6", "unit 40", "unit 41"}))
        << "user 0 has the empty name and unit 0 none, both without a lookup";
    EXPECT_EQ(m_data.TrArticleList().RecordCount(), 3) << "a load replaces the lines";
    EXPECT_EQ(m_data.TrMainList().RecordCount(), 2);
}

TEST_F(SessionListDataTest, TheArticleFilterNarrowsTheShownView)
{
    LoadReceiptAndRefund();
    // The filter acts on the view being shown. In the transaction view it keeps the receipts
    // having at least one line of a chosen article, so 11 leaves receipt 1 and 12 leaves both. In
    // the article view it keeps the matching lines and leaves the transactions whole. An empty
    // filter hides nothing, and an article without lines, such as 99, empties the view.
    const struct {
        QList<int> filter;
        bool articleView;
        QStringList transactions;
        QStringList lines;
    } cases[] = {
        {{}, false, {"1", "2"}, {"11", "12", "12"}},
        {{11}, false, {"1"}, {"11", "12", "12"}},
        {{12}, false, {"1", "2"}, {"11", "12", "12"}},
        {{11}, true, {"1", "2"}, {"11"}},
        {{99}, true, {"1", "2"}, {}},
    };
    for (const auto& c : cases) {
        m_data.ArticleFilter = c.filter;
        // All cases share one m_data, so each call must also lift the narrowing of the one before:
        // article 11 leaves one receipt, and the next case expects two again.
        m_data.FilterShownView(c.articleView);
        EXPECT_EQ(Column(m_data.TrMainList(), kTrMainID), c.transactions) << c.filter.size() << c.articleView;
        EXPECT_EQ(Column(m_data.ArticleExtended(), kEcArticleID), c.articleView ? c.lines : QStringList({"11", "12", "12"}));
    }
}

TEST(SessionListColumnsTest, BothZipCodeBoxesShowOneArticleColumnAndTaxAndCommentNone)
{
    const QList<TSessionListColumn> managed = ManagedArticleColumns();
    // Two boxes can ask for this column, and listing it once per box would show it twice.
    EXPECT_EQ(managed.count(TSessionListColumn{QStringLiteral("Zip code"), QStringLiteral("PatientZipCode")}), 1);
    for (const TSessionListBox& box : SessionListBoxes()) {
        if (box.name == QStringLiteral("ShowTax") || box.name == QStringLiteral("ShowComment")) {
            EXPECT_TRUE(box.articleColumns.isEmpty()) << box.name.toStdString();
        }
    }
}

} // namespace
} // namespace qor
