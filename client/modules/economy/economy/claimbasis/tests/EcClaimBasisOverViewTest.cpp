/*
 * Checks the list of claim bases against a real database: which bases the from date lets through,
 * and which commands the New and View buttons send. The fixture builds on the claim world,
 * registers the frame under test and fixes the clock, so the default from date is known. Tests
 * create bases with a chosen creation time, open the frame through a module command and read the
 * grid or the recorded commands.
 */
#include "ClaimBasisWorld.h"
#include "DateUtils.h"
#include "EcClaimBasisOverView.h"
#include "EcClaimFacade.h"
#include "ManualClock.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "OverviewRows.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLocale>
#include <QTextBrowser>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

class EcClaimBasisOverViewTest : public test::ClaimBasisWorld {
protected:
    void SetUp() override
    {
        ClaimBasisWorld::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked here
        // before going on.
        if (IsSkipped())
            return;
        RegisterEcClaimBasisOverView();
    }
    void TearDown() override
    {
        ClaimBasisWorld::TearDown();
        // The makers are static and outlast the fixture; an empty one keeps this frame's
        // registration from reaching later tests.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::ClaimBasisOverView, {});
    }

    // A basis of one claim, created at that time.
    int CreateBasisAt(const QDateTime& created)
    {
        // Adds a new claim at every call, so a second basis also has something to take in. Amounts
        // carry four decimals: 100'0000 is 100.00.
        AddClaim(At(2), 100'0000, 0);
        const int basis = FacadeProxy::Call(Anna(), EcClaimFacade::CreateClaimBasis, m_region, At(25), 0);
        // The creation time is not a parameter of CreateClaimBasis, so it is overwritten in the
        // table afterwards.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_claim_bases SET created = :at WHERE tr_claim_basis_id = :basis"))
            .Bind(QStringLiteral("at"), created)
            .Bind(QStringLiteral("basis"), basis)
            .Exec();
        return basis;
    }

    TfrmEcClaimBasisOverView* OpenOverview()
    {
        return Open<TfrmEcClaimBasisOverView>(
            Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("ClaimBasisOverView")},
                                                 {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                 {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")}}));
    }

    // Keeps the order of the grid, so comparing with a list checks the sorting too.
    static QStringList Numbers(const TZVTreeList& list)
    {
        QStringList numbers;
        for (int row = 0; row < list.GetRowCount(); ++row)
            numbers << CellText(list.GetRow(row), TfrmEcClaimBasisOverView::colNumber);
        return numbers;
    }

    // Fixes today for the frame. The default from date the first test expects, 29 May 2026, is 180
    // days before 25 November 2026.
    test::ManualClock m_clock{At(25)};
};

// The old basis, from March, lies before the default from date and the recent one, from November,
// after it.
TEST_P(EcClaimBasisOverViewTest, BasesBeforeFromAreListedOnlyAfterUpdateWithAnEarlierDate)
{
    const int old = CreateBasisAt(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    const int recent = CreateBasisAt(QDateTime(QDate(2026, 11, 20), QTime(10, 0)));
    TfrmEcClaimBasisOverView* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(overview->Caption(), QStringLiteral("Claim basis overview (Clinic)"));
    EXPECT_EQ(overview->FromDate().date(), QDate(2026, 5, 29));
    EXPECT_EQ(Numbers(overview->List()), QStringList{QString::number(recent)});
    EXPECT_EQ(CellText(overview->List().GetRow(0), TfrmEcClaimBasisOverView::colAgreement), QStringLiteral("Region"));
    // The creation reads as the other lists' moments do, and whole.
    EXPECT_EQ(CellText(overview->List().GetRow(0), TfrmEcClaimBasisOverView::colDate),
              DateTimeToShortStr(QDateTime(QDate(2026, 11, 20), QTime(10, 0))));
    overview->window()->resize(900, 500);
    // The window is shown first so that the grid is laid out; the cell's rectangle is then
    // compared with the width its text needs.
    overview->window()->show();
    const QModelIndex created = overview->List().GetModel().IndexOf(*overview->List().GetRow(0),
                                                                    TfrmEcClaimBasisOverView::colDate);
    EXPECT_GE(overview->List().GetGrid().visualRect(created).width(),
              overview->List().GetGrid().sizeHintForIndex(created).width());

    // Changing the date alone leaves the list as it was; the click on Update loads it again,
    // newest basis first.
    overview->FromDate().setDate(QDate(2026, 3, 1));
    EXPECT_EQ(Numbers(overview->List()), QStringList{QString::number(recent)});
    overview->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
    EXPECT_EQ(Numbers(overview->List()), QStringList({QString::number(recent), QString::number(old)}));
}

TEST_P(EcClaimBasisOverViewTest, NewNeedsNoRowAndViewOpensOnlyTheFocusedBasis)
{
    const int basis = CreateBasisAt(At(20));
    TfrmEcClaimBasisOverView* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    // Index -1 leaves no row focused, so View has nothing to open and must send no command.
    overview->List().SetSelectedIndex(-1);
    overview->findChild<QToolButton*>(QStringLiteral("btnView"))->click();
    EXPECT_TRUE(m_executed.isEmpty());

    overview->findChild<QToolButton*>(QStringLiteral("btnNew"))->click();
    ASSERT_EQ(m_executed.size(), 1);
    // Taking the command out empties the record, so the next size check counts the View command
    // alone.
    const auto created = Parsed(m_executed.takeFirst());
    EXPECT_EQ(created->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(ParamOf(*created, "Name"), QStringLiteral("ClaimBasisView"));
    EXPECT_EQ(ParamOf(*created, "EcModuleID"), QString::number(m_clinic));
    // A new basis has no id yet, so the parameter must read as empty.
    EXPECT_EQ(ParamOf(*created, "TrClaimBasisID"), QString());

    overview->List().SetSelectedIndex(0);
    overview->findChild<QToolButton*>(QStringLiteral("btnView"))->click();
    ASSERT_EQ(m_executed.size(), 1);
    const auto viewed = Parsed(m_executed.takeFirst());
    EXPECT_EQ(viewed->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(ParamOf(*viewed, "Name"), QStringLiteral("ClaimBasisView"));
    EXPECT_EQ(ParamOf(*viewed, "TrClaimBasisID"), QString::number(basis));
    EXPECT_EQ(ParamOf(*viewed, "EcModuleName"), QStringLiteral("Clinic"));
}

// Runs the tests once for each database backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, EcClaimBasisOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
