/*
 * Tests the claim list frame against claims stored in a database: claims are added and adjusted by
 * SQL, the list is opened through a module command, and its grid, summary and column visibility
 * are compared with the amounts put in. Data has to be stored before the list opens or Update is
 * clicked, since the rows show what is stored at that point. The manual clock fixes the default
 * period, and commands run by the frame are kept in m_executed, where a test can count them.
 */
#include "ClaimBasisWorld.h"
#include "EcClaimFacade.h"
#include "EcClaimList.h"
#include "EconomyFunctions.h"
#include "ManualClock.h"
#include "OverviewRows.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr int kCancelledLine = 4;

class EcClaimListTest : public test::ClaimBasisWorld {
protected:
    void SetUp() override
    {
        ClaimBasisWorld::SetUp();
        // A skip raised in the base's SetUp ends only that function, so it is asked for here
        // before the frame is registered.
        if (IsSkipped())
            return;
        RegisterEcClaimList();
    }
    void TearDown() override
    {
        ClaimBasisWorld::TearDown();
        // The frame maker is held outside the fixture and would outlast the test, so an empty one
        // replaces it once the base has torn down.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::ClaimList, {});
    }

    // The command gives the agreement by id alone, so the Region in the caption expected by the
    // first test has to come from stored data.
    TfrmEcClaimList* OpenList()
    {
        return Open<TfrmEcClaimList>(
            Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("ClaimList")},
                                                 {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                 {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                                 {QStringLiteral("EcContractID"), QString::number(m_region)}}));
    }

    void SetNet(int claim, bool net)
    {
        SqlQuery(Db(), QStringLiteral("UPDATE tr_article_claims SET net_compensation = :net WHERE tr_article_claim_id = "
                                      ":claim"))
            .Bind(QStringLiteral("net"), net)
            .Bind(QStringLiteral("claim"), claim)
            .Exec();
    }

    // The claim rows' ids (the totals footer left out).
    static QStringList ClaimIds(const TZVTreeList& grid)
    {
        QStringList ids;
        // The ids keep the grid's row order, which the comparison in the first test relies on.
        for (int row = 0; row < grid.GetRowCount(); ++row)
            if (!grid.GetRow(row)->GetIsGroup())
                ids << CellText(grid.GetRow(row), ClaimColumnOf(TfrmEcClaimList::Columns(), TClaimCell::ClaimID));
        return ids;
    }

    static QString Cell(const TZVTreeListRow* row, TClaimCell cell)
    {
        return CellText(row, ClaimColumnOf(TfrmEcClaimList::Columns(), cell));
    }

    // 20 November 2026, 14:00. The default start expected by the first test, 21 October, is 30
    // days earlier, so claims of early November fall inside the period.
    test::ManualClock m_clock{At(20, 14)};
};

TEST_P(EcClaimListTest, TheListHoldsThePeriodsClaimsInABasisOrNotAndCountsCancelledOnes)
{
    const int inBasis = AddClaim(At(3), 500'0000, 100'0000, false);
    // The basis is made between the two claims, so the second, added afterwards, cannot belong to
    // it.
    FacadeProxy::Call(Anna(), EcClaimFacade::CreateClaimBasis, m_region, At(4), 0);
    const int cancelled = AddClaim(At(10), 300'0000, 0);
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET cancel_refund_status = :status WHERE tr_article_id = "
                                  "(SELECT tr_article_id FROM tr_article_claims WHERE tr_article_claim_id = :claim)"))
        .Bind(QStringLiteral("status"), kCancelledLine)
        .Bind(QStringLiteral("claim"), cancelled)
        .Exec();

    TfrmEcClaimList* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(list->Caption(), QStringLiteral("Claim list - Region"));
    EXPECT_EQ(list->FromDate().date(), QDate(2026, 10, 21));
    EXPECT_EQ(ClaimIds(list->Grid()), QStringList({QString::number(inBasis), QString::number(cancelled)}));
    EXPECT_EQ(list->Summary().Count, 2);
    // Amounts carry four decimals: 500 plus the cancelled 300 gives 800, written 800'0000.
    EXPECT_EQ(list->Summary().ReimbAccumulated, 800'0000);

    // Both claims, of 3 and 10 November, lie before the new start, so the reload leaves no rows;
    // the frame must stay open all the same.
    list->FromDate().setDate(QDate(2026, 11, 15));
    list->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
    EXPECT_TRUE(ClaimIds(list->Grid()).isEmpty());
    EXPECT_EQ(list->Summary().Count, 0);
    EXPECT_EQ(m_closed, 0);
}

TEST_P(EcClaimListTest, AFooterCountsTheArticlesAndSumsAckNoAckAndClaim)
{
    AddClaim(At(3), 500'0000, 100'0000);
    AddClaim(At(4), 300'0000, 0);
    const int notAccumulated = AddClaim(At(5), 200'0000, 50'0000);
    // Moves the 200 out of the accumulated sum: Ack is then 500 + 300 and NoAck 200.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_article_claims SET ackumulate = FALSE WHERE tr_article_claim_id = :claim"))
        .Bind(QStringLiteral("claim"), notAccumulated)
        .Exec();

    TfrmEcClaimList* list = OpenList();
    ASSERT_NE(list, nullptr);
    TZVTreeList& grid = list->Grid();
    // Three claims and the footer; asserted, because row 3 is read next.
    ASSERT_EQ(grid.GetRowCount(), 4);
    const TZVTreeListRow* footer = grid.GetRow(3);
    EXPECT_TRUE(footer->GetIsGroup());
    EXPECT_EQ(Cell(footer, TClaimCell::Article), QStringLiteral("3"));
    EXPECT_EQ(Cell(footer, TClaimCell::Ack), EcAmountText(800'0000));
    EXPECT_EQ(Cell(footer, TClaimCell::NoAck), EcAmountText(200'0000));
    // Each claim less its fee: (500 - 100) + (300 - 0) + (200 - 50) = 850.
    EXPECT_EQ(Cell(footer, TClaimCell::Claim), EcAmountText(850'0000));
    EXPECT_EQ(Cell(footer, TClaimCell::Fee), QString()) << "the list's footer sums no fee";
    EXPECT_EQ(Cell(footer, TClaimCell::ClaimID), QString());

    // The footer is no claim: editing or viewing it opens nothing.
    grid.SetSelectedIndex(3);
    list->EditFocusedClaim();
    list->ViewFocusedClaim();
    EXPECT_TRUE(m_executed.isEmpty());
    // The counterpart on a claim row: the same call now runs one command, so the empty result
    // above is due to the footer.
    grid.SetSelectedIndex(0);
    list->ViewFocusedClaim();
    EXPECT_EQ(m_executed.size(), 1) << "a claim row opens its view";

    list->FromDate().setDate(QDate(2026, 11, 15));
    list->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
    EXPECT_EQ(grid.GetRowCount(), 0) << "a period without claims shows no footer";
}

TEST_P(EcClaimListTest, NetIsShownOnlyForAMixOfNetAndOtherClaims)
{
    const int first = AddClaim(At(3), 500'0000, 100'0000);
    const int second = AddClaim(At(4), 300'0000, 0);
    const int net = ClaimColumnOf(TfrmEcClaimList::Columns(), TClaimCell::Net);
    // The column tells something only when the claims differ, so all net hides it just as none net
    // does.
    const struct Case {
        const char* what;
        bool firstNet, secondNet, shown;
    } cases[] = {
        {"none net", false, false, false},
        {"all net", true, true, false},
        {"a mix", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetNet(first, c.firstNet);
        SetNet(second, c.secondNet);
        TfrmEcClaimList* list = OpenList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Grid().GetColumn(net)->GetVisible(), c.shown);
        list->show();
        // The header's section is checked besides the column's own flag, and again after Update,
        // because a reload must not bring a hidden column back.
        EXPECT_EQ(list->Grid().findChild<QHeaderView*>()->isSectionHidden(net), !c.shown);
        list->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
        EXPECT_EQ(list->Grid().findChild<QHeaderView*>()->isSectionHidden(net), !c.shown) << "after Update";
        // The next case changes the stored flags and needs a list opened afresh.
        delete list;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EcClaimListTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
