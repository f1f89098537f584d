/*
 * Checks how a load's transactions and lines are reduced to a period, and how null links are
 * turned into zeros before rows are shown. The fixture builds both data sets from the facade's own
 * field definitions, and the tests append rows in a chosen order, because the transaction dates
 * depend on position and the article dates on value.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetTexts.h"
#include "EcClientFacade.h"
#include "ListedPeriod.h"

#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// A load's rows as the server delivers them.
class ListedPeriodTest : public ::testing::Test {
protected:
    ListedPeriodTest()
    {
        for (const FieldDef& def : TransactionListFields())
            m_transactions.AddFieldDef(def);
        for (const FieldDef& def : TransactionListArticleFields())
            m_lines.AddFieldDef(def);
    }

    static QDateTime At(int day, int hour = 9) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    void AddTransaction(const QDateTime& date)
    {
        m_transactions.Append();
        m_transactions.FieldByName(kTrDate).SetAsDateTime(date);
        m_transactions.Post();
    }
    // Without a date the field is never set and stays null, which is how a line without an article
    // date is represented.
    void AddLine(const std::optional<QDateTime>& articleDate)
    {
        m_lines.Append();
        if (articleDate)
            m_lines.FieldByName(kArticleDate).SetAsDateTime(*articleDate);
        m_lines.Post();
    }

    DataSet m_transactions;
    DataSet m_lines;
};

TEST_F(ListedPeriodTest, ThePeriodIsTheFirstAndLastRowsDateAndTheLinesDateRange)
{
    AddTransaction(At(5));
    AddTransaction(At(3));
    AddTransaction(At(4));
    AddLine(At(6));
    AddLine(std::nullopt);
    AddLine(At(2, 8));
    AddLine(At(4));

    const TListedPeriod period = ListedPeriod(m_transactions, m_lines);
    EXPECT_EQ(period.fromDate, At(5)) << "the rows as delivered, not sorted";
    EXPECT_EQ(period.toDate, At(4));
    EXPECT_EQ(period.firstArticleDate, At(2, 8));
    EXPECT_EQ(period.lastArticleDate, At(6));
}

TEST_F(ListedPeriodTest, WithoutLinesTheArticleDatesStayAtTheLargestAndTheEmptyDate)
{
    AddTransaction(At(5));
    AddLine(std::nullopt);

    const TListedPeriod period = ListedPeriod(m_transactions, m_lines);
    // These are the starting values of a minimum and maximum search that met no date, so first
    // lies after last. Code using the period has to expect that reversed range.
    EXPECT_EQ(period.firstArticleDate, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(period.lastArticleDate, QDateTime(QDate(100, 1, 1), QTime(0, 0)));
    EXPECT_EQ(period.fromDate, At(5));
    EXPECT_EQ(period.toDate, At(5));

    DataSet none;
    for (const FieldDef& def : TransactionListFields())
        none.AddFieldDef(def);
    // With no transaction rows there is no first row to take a date from, and the result is an
    // invalid QDateTime.
    EXPECT_FALSE(ListedPeriod(none, m_lines).fromDate.isValid());
}

TEST_F(ListedPeriodTest, NullLinksAndPaymentItemsBecomeZeroAndSetOnesStay)
{
    AddTransaction(At(5));
    AddTransaction(At(6));
    // Edit works on the current row, here the one appended last, so the values 4 and 7 are
    // expected in the second row and the first keeps its nulls.
    m_transactions.Edit();
    m_transactions.FieldByName(kRefundTypeIDRefundedBy).SetAsInteger(4);
    m_transactions.FieldByName(kEcPaymentTypeID).SetAsInteger(7);
    m_transactions.Post();

    ZeroNullLinks(m_transactions);
    EXPECT_EQ(test::RowTexts(m_transactions, {kCancellationTypeIDCanceled, kCancellationTypeIDCanceledBy, kRefundTypeIDRefunded,
                                              kRefundTypeIDRefundedBy, kEcPaymentTypeID}),
              QStringList({"0|0|0|0|0", "0|0|0|4|7"}));
}

} // namespace
} // namespace qor
