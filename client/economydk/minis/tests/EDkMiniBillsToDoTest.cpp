/*
 * Runs the bills-to-do frame against a database on each test backend and reads the result from its
 * grid. SetUp stores two bills under one agreement, and Load builds a frame of a chosen height, so
 * a test controls both what is counted and how many rows fit. Tests that need other agreements
 * change them before calling Load, because the frame reads them while loading.
 */
#include "DataSet.h"
#include "EDkCasebookTest.h"
#include "EconomyDk.h"
#include "EconomyDk_Mini_BillsToDo.h"
#include "SqlQuery.h"
#include "ZVColorGrid.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using Mini = TfrmEconomyDkMiniBillsToDo;

// Anna bills under Region and, in some tests, Insurer. Region has an open bill with a patient fee
// (to complete and to invoice) and a closed, reimbursed one (to bill collectively).
class EDkMiniBillsToDoTest : public test::EDkCasebookTest {
protected:
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one must stop by
        // itself before it saves bills.
        if (IsSkipped())
            return;
        SaveRegionBill(QDate(2026, 12, 1), 100'0000, 0, false);
        SaveRegionBill(QDate(2026, 12, 1), 0, 80'0000, true);
    }

    // The mini as tall as the rows given, loaded.
    std::unique_ptr<Mini> Load(int rows)
    {
        auto mini = std::make_unique<Mini>(*m_module);
        // The party must be set before LoadData; without it the grid would show the header only.
        mini->SetParty(&m_party);
        mini->resize(320, rows * TZVCustomMiniColorGrid::kMiniRowHeight);
        // The frame is never shown, so its layout can't be relied on to size the grid; the visible
        // rows are measured on the grid itself.
        mini->Grid().resize(320, rows * TZVCustomMiniColorGrid::kMiniRowHeight);
        mini->LoadData();
        return mini;
    }
    static QStringList Row(TZVMiniColorGrid& grid, int row)
    {
        QStringList texts;
        for (int column = 0; column < grid.ColCount(); ++column)
            texts << grid.GetCell(column, row).Text();
        return texts;
    }
};

TEST_P(EDkMiniBillsToDoTest, EachAgreementCountsItsBillsToCompleteToInvoiceAndToBillCollectively)
{
    auto mini = Load(5);
    TZVMiniColorGrid& grid = mini->Grid();
    EXPECT_EQ(mini->Caption(), "Bills : ToDo");
    EXPECT_EQ(Row(grid, 0), (QStringList{"", "To complete", "To invoice", "To collectively bill"}));
    // The header and Region: both bills fall in one row, and the open one is counted under two
    // states.
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(Row(grid, 1), (QStringList{"Region", "1", "1", "1"}));
    EXPECT_TRUE(grid.GetCell(0, 1).GetFont().bold());
    // Five rows fit and two are used, so no row is marked as "more...".
    EXPECT_EQ(grid.MoreRow(), -1);
}

TEST_P(EDkMiniBillsToDoTest, MoreAgreementsThanFitEndWithMore)
{
    // With Region from SetUp this makes three agreements for Anna, while three visible rows leave
    // room for two below the header.
    for (const int agreement : {m_insurer, AddAgreement(m_norrby, QStringLiteral("Third"))})
        AddAgreementUser(agreement, m_annaUserId, false, QStringLiteral("A"));
    auto mini = Load(3);
    TZVMiniColorGrid& grid = mini->Grid();
    ASSERT_EQ(grid.CalcVisibleRows(), 3);
    EXPECT_EQ(grid.RowCount(), 4) << "the header, two agreements and one more than fits";
    // Row 2 is the last one visible; it gives its place to "more..." because a fourth row exists.
    EXPECT_EQ(grid.MoreRow(), 2);
    EXPECT_EQ(Row(grid, 1).first(), "Insurer");
    // Insurer sorts before Region and has no bills, so its counts are written as zeros, not left
    // blank.
    EXPECT_EQ(Row(grid, 1).mid(1), (QStringList{"0", "0", "0"}));
}

TEST_P(EDkMiniBillsToDoTest, AUserWithoutAgreementsSeesTheHeaderOnly)
{
    // Removes the links of all users, so the agreements remain but none belongs to Anna; the loop
    // in Fill never runs.
    SqlQuery(Db(), QStringLiteral("DELETE FROM edk_agreement_users")).Exec();
    auto mini = Load(5);
    EXPECT_EQ(mini->Grid().RowCount(), 1);
}

TEST_P(EDkMiniBillsToDoTest, OpeningTheOverviewRunsTheMyWorkBillList)
{
    auto mini = Load(5);
    QStringList run;
    // Catches the command text instead of opening a module, so the test can look at what would be
    // run.
    mini->SetOnExecuteCommand([&run](QObject*, const QString& text) { run << text; });
    mini->OpenOverview();
    ASSERT_EQ(run.size(), 1);
    EXPECT_TRUE(run.first().contains("Module|MyWorkBill")) << run.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkMiniBillsToDoTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
