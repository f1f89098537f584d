/*
 * Runs the two mini panels on a real casebook database and compares the text of their grids with
 * what the bills and agreements saved in the test should give. The fixture adds the bills, Load
 * builds a panel in the module, sizes it and loads it, and Row and Column read cells back as
 * strings. Figures recomputes the turnover placeholders from the agreement's position and the
 * month column. The suite at the end repeats each test for every backend.
 */
#include "DataSet.h"
#include "EDkCasebookTest.h"
#include "EconomyDk.h"
#include "EconomyDk_Mini_BillsToDo.h"
#include "EconomyDk_Mini_TurnOver.h"
#include "Clock.h"
#include "EDkDataSetCombo.h"
#include "SqlQuery.h"
#include "ZVColorGrid.h"

#include <QLocale>
#include <QMenu>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using Mini = TfrmEconomyDkMiniBillsToDo;

// Anna bills under Region and, in some tests, Insurer. Region has an open bill with a patient fee
// (to complete and to invoice) and a closed, reimbursed one (to bill collectively).
class EDkMinisTest : public test::EDkCasebookTest {
protected:
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // before bills are saved to a database that was not prepared.
        if (IsSkipped())
            return;
        // This one bill is counted twice in the first test, under "To complete" and "To invoice";
        // the closed one below gives the "To collectively bill" count.
        SaveRegionBill(QDate(2026, 12, 1), 100'0000, 0, false);
        SaveRegionBill(QDate(2026, 12, 1), 0, 80'0000, true);
    }

    // The mini as tall as the rows given, loaded.
    template <typename Panel = Mini>
    std::unique_ptr<Panel> Load(int rows)
    {
        auto mini = std::make_unique<Panel>(*m_module);
        mini->SetParty(&m_party);
        // Both heights are set before LoadData, because the grid's height decides how many rows
        // fit and so how many agreements are shown.
        mini->resize(320, rows * TZVCustomMiniColorGrid::kMiniRowHeight);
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

TEST_P(EDkMinisTest, EachAgreementCountsItsBillsToCompleteToInvoiceAndToBillCollectively)
{
    auto mini = Load(5);
    TZVMiniColorGrid& grid = mini->Grid();
    EXPECT_EQ(mini->Caption(), "Bills : ToDo");
    EXPECT_EQ(Row(grid, 0), (QStringList{"", "To complete", "To invoice", "To collectively bill"}));
    // Asserted rather than expected, so that the cells of row 1 are not read when the row is not
    // there.
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(Row(grid, 1), (QStringList{"Region", "1", "1", "1"}));
    EXPECT_TRUE(grid.GetCell(0, 1).GetFont().bold());
    EXPECT_EQ(grid.MoreRow(), -1);
}

TEST_P(EDkMinisTest, MoreAgreementsThanFitEndWithMore)
{
    // With Region this makes three agreements. The header and three agreements need four rows
    // where three fit, so row 2, the last visible one, becomes the "more" row.
    for (const int agreement : {m_insurer, AddAgreement(m_norrby, QStringLiteral("Third"))})
        AddAgreementUser(agreement, m_annaUserId, false, QStringLiteral("A"));
    auto mini = Load(3);
    TZVMiniColorGrid& grid = mini->Grid();
    ASSERT_EQ(grid.CalcVisibleRows(), 3);
    EXPECT_EQ(grid.RowCount(), 4) << "the header, two agreements and one more than fits";
    EXPECT_EQ(grid.MoreRow(), 2);
    EXPECT_EQ(Row(grid, 1).first(), "Insurer");
    // An agreement without bills is listed with zeros, not left out.
    EXPECT_EQ(Row(grid, 1).mid(1), (QStringList{"0", "0", "0"}));
}

TEST_P(EDkMinisTest, AUserWithoutAgreementsSeesTheHeaderOnly)
{
    // Removes only the links between users and agreements, before the panel loads.
    SqlQuery(Db(), QStringLiteral("DELETE FROM edk_agreement_users")).Exec();
    auto mini = Load(5);
    EXPECT_EQ(mini->Grid().RowCount(), 1);
}

TEST_P(EDkMinisTest, OpeningTheOverviewRunsTheMyWorkBillList)
{
    auto mini = Load(5);
    QStringList run;
    // The handler records the command text, so the test sees what would be run without a container
    // to open the view.
    mini->SetOnExecuteCommand([&run](QObject*, const QString& text) { run << text; });
    mini->OpenOverview();
    ASSERT_EQ(run.size(), 1);
    EXPECT_TRUE(run.first().contains("Module|MyWorkBill")) << run.first().toStdString();
}

using TurnOver = TfrmEconomyDkMiniTurnOver;

// A month column's figures for the agreement at that position: the three rows, the separator and
// their total.
QStringList Figures(int agreementIndex, int column)
{
    const auto money = [](int units) { return QLocale().toCurrencyString(double(units)); };
    // For the first agreement (index 0) in column 1 the rows are 6, 3 and 2, total 11; for the
    // second they are 7, 4 and 3, total 14.
    const int reimbursement = agreementIndex + column + 5;
    const int fee = agreementIndex + column + 2;
    const int uncomplete = agreementIndex + column + 1;
    return {money(reimbursement), money(fee), money(uncomplete),
            QStringLiteral("---------------------------------------------------"), money(reimbursement + fee + uncomplete)};
}

QStringList Column(TZVMiniColorGrid& grid, int column)
{
    QStringList texts;
    // Starts at 1 to leave out the header, which the tests check through Row.
    for (int row = 1; row < grid.RowCount(); ++row)
        texts << grid.GetCell(column, row).Text();
    return texts;
}

TEST_P(EDkMinisTest, TheTurnoverShowsTheOnlyAgreementWithItsRowsOverThisMonthAndTheTwoBefore)
{
    auto mini = Load<TurnOver>(7);
    TZVMiniColorGrid& grid = mini->Grid();
    EXPECT_EQ(mini->Caption(), "TurnOver (TEST DATA)");
    const QDate today = Now().date();
    QStringList header{"Region"};
    // addMonths keeps to the last valid day of a shorter month, so counting back from the 31st
    // still gives the month before.
    for (int back = 0; back < 3; ++back)
        header << QLocale().standaloneMonthName(today.addMonths(-back).month(), QLocale::ShortFormat);
    EXPECT_EQ(Row(grid, 0), header);
    EXPECT_TRUE(grid.GetCell(0, 0).GetFont().bold());
    ASSERT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(Column(grid, 0), (QStringList{"Reimbursement", "Patient fee", "Uncomplete in all", "", "Total turnover"}));
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(Column(grid, column), Figures(0, column)) << column;
}

TEST_P(EDkMinisTest, TheTurnoversMenuChoosesTheAgreementWhoseFiguresItShows)
{
    AddAgreementUser(m_insurer, m_annaUserId, false, QStringLiteral("A"));
    auto mini = Load<TurnOver>(7);
    TZVMiniColorGrid& grid = mini->Grid();
    EXPECT_EQ(grid.RowCount(), 1) << "with two agreements and no default, only the month names";
    mini->btnAgreementClick();
    QList<QAction*> items = mini->AgreementMenu().actions();
    ASSERT_EQ(items.size(), 2);
    // The click left the pop-up open; it is closed here and the action triggered directly, as a
    // user's choice would do.
    mini->AgreementMenu().hide();
    items.at(1)->trigger();
    EXPECT_EQ(grid.GetCell(0, 0).Text(), items.at(1)->text());
    EXPECT_EQ(Column(grid, 1), Figures(1, 1)) << "the second agreement's rows are one more, their total three";
    mini->btnAgreementClick();
    EXPECT_EQ(mini->AgreementMenu().actions().size(), 2) << "the menu is made again, not added to";
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkMinisTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
