/*
 * Tests the overview list of procedures: its order, its stored settings, and the toolbar actions
 * for repeating, deleting and printing. SetUp gives the casebook three procedures whose dates are
 * out of step with the order in which they are added, so list order can be told from order of
 * creation. Actions work on the checked rows, and their effects are read from what the fixture
 * records: commands executed, messages posted, reports printed and dialogs answered.
 */
#include "BusMessages.h"
#include "FacadeProxy.h"
#include "Measure_OverView.h"
#include "MeasureCasebookTest.h"
#include "MeasureSettings.h"
#include "ModuleFrameTesting.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasureFacade;
using Overview = TfrmMeasureOverView;

const QDateTime kMarch(QDate(2026, 3, 2), QTime(9, 0));
const QDateTime kApril(QDate(2026, 4, 6), QTime(9, 0));
const QDateTime kMay(QDate(2026, 5, 4), QTime(9, 0));

class MeasureOverViewTest : public test::MeasureCasebookTest {
protected:
    // The rows are added as April, March, May, so the order by date is m_second, m_first, m_third.
    // Several expectations below rest on this.
    void SetUp() override
    {
        MeasureCasebookTest::SetUp();
        // A skip in the base SetUp ends only that function, so it is checked here again; otherwise
        // rows would be added to a fixture that was not set up.
        if (IsSkipped())
            return;
        m_first = AddProcedure({kApril, "Suture of wound", "QB001", "two\nlines", m_wounds});
        m_second = AddProcedure({kMarch, "Ear irrigation"});
        m_third = AddProcedure({kMay, "ECG recording", "QT020", {}, m_wounds});
    }
    // Each row as "code|name|comment", in the order shown. The line break in the first procedure's
    // comment is expected as a space: "two\nlines" reads "two lines".
    QStringList Names(const Overview& overview)
    {
        QStringList names;
        for (int index = 0; index < overview.TreeList().GetRowCount(); ++index) {
            const TZVTreeListRow* row = overview.TreeList().GetRow(index);
            names << CellText(row, Overview::colCode) + "|" + CellText(row, Overview::colName) + "|" +
                         CellText(row, Overview::colComment);
        }
        return names;
    }
    TZVTreeListRow* RowOf(const Overview& overview, int id)
    {
        // The row is looked up by its id and not by its position, so the tests keep working when
        // the sort order changes.
        return overview.TreeList().GetRow(overview.TreeList().FindRow(Overview::colDataRowID, QString::number(id)));
    }

    int m_first = 0;
    int m_second = 0;
    int m_third = 0;
};

TEST_P(MeasureOverViewTest, TheOldestComesFirstUnlessTheSettingsSayNewestFirst)
{
    const QStringList oldestFirst = {"|Ear irrigation|", "QB001|Suture of wound|two lines", "QT020|ECG recording|"};
    EXPECT_EQ(Names(*OpenFrame<Overview>(TViewState::vsNone)), oldestFirst);
    // True means newest first. The setting is changed before the second frame opens, and that
    // frame must pick it up, while the radio button then turns round the list that is already
    // open.
    TZVMeasureSettings(MeasureSettingsRoot(*m_session.Settings())).SetSortOrder(true);
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    EXPECT_EQ(Names(*overview), (QStringList{oldestFirst[2], oldestFirst[1], oldestFirst[0]}));
    Child<QRadioButton>(*overview, "rdoAscending").click();
    EXPECT_EQ(Names(*overview), oldestFirst);
}

TEST_P(MeasureOverViewTest, SettingsOpensTheModulesPageAndThePreviewStateIsKept)
{
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    auto& settings = Child<QToolButton>(*overview, "btnSettings");
    EXPECT_FALSE(settings.isHidden());
    QStringList asked;
    overview->SetOnShowSettings([&](TZVFrame&, TModuleID module, const QString&) { asked << ModuleIDToStr(module); });
    settings.click();
    EXPECT_EQ(asked, QStringList{"miMeasure"});

    for (const bool minimised : {false, true}) {
        // The state is stored as "-1" for minimised and "0" for open, and both directions are
        // tried.
        overview->PreViewSlide()->Button()->SetMiniMized(minimised);
        TRegItem item(QStringLiteral("local"));
        overview->SaveLocalSettings(item);
        ASSERT_NE(item.Find(QStringLiteral("PreView")), nullptr);
        EXPECT_EQ(item.Find(QStringLiteral("PreView"))->Value().toString(),
                  minimised ? QStringLiteral("-1") : QStringLiteral("0"));
        auto other = OpenFrame<Overview>(TViewState::vsNone);
        // The second frame is first put in the opposite state, so the check can pass only if
        // LoadLocalSettings really sets it.
        other->PreViewSlide()->Button()->SetMiniMized(!minimised);
        other->LoadLocalSettings(item);
        EXPECT_EQ(other->PreViewSlide()->IsMiniMized(), minimised);
    }
}

TEST_P(MeasureOverViewTest, RepeatHandsTheCheckedRowsInListOrderToTheNewFrameAndUnchecksThem)
{
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    // May is checked before March, yet the ids are expected as March, May: the order comes from
    // the list and not from the clicks.
    RowOf(*overview, m_third)->SetChecked(true);
    RowOf(*overview, m_second)->SetChecked(true);
    Child<QToolButton>(*overview, "btnCopy").click();
    EXPECT_EQ(m_module->RepeatRowIDs(), (QList<int>{m_second, m_third}));
    EXPECT_FALSE(RowOf(*overview, m_third)->GetChecked());
    EXPECT_EQ(m_executed, QStringList{"miMeasure;mcNew;vsNew:-1:"});
}

TEST_P(MeasureOverViewTest, RepeatWithoutARowToCopyStillOpensTheNewFrameWithAnEmptyList)
{
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    // Nothing is checked, and clearing the current index also takes away the row that has the
    // focus, so there is nothing left to repeat.
    overview->TreeList().GetGrid().setCurrentIndex(QModelIndex());
    // Plants a leftover list that the button has to replace with an empty one.
    m_module->RepeatRowIDs() = {m_first};
    Child<QToolButton>(*overview, "btnCopy").click();
    EXPECT_TRUE(m_module->RepeatRowIDs().isEmpty()) << "the last repeat list is not copied again";
    EXPECT_EQ(m_executed, QStringList{"miMeasure;mcNew;vsNew:-1:"});
}

TEST_P(MeasureOverViewTest, RepeatStandsBetweenNewAndEdit)
{
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    const QStringList order = test::ToolButtonNames(*overview->ToolBar());
    ASSERT_GE(order.size(), 3);
    // Taking three names from btnNew onwards also proves that no other button stands between them.
    EXPECT_EQ(order.mid(order.indexOf("btnNew"), 3), (QStringList{"btnNew", "btnCopy", "btnEdit"}));
}

TEST_P(MeasureOverViewTest, CheckedRowsAreDeletedInOneSaveAfterTheUserConfirms)
{
    Posted(WM_DATAROW_DELETED);
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    for (const int id : {m_first, m_second, m_third})
        RowOf(*overview, id)->SetChecked(true);
    // The answer is set before the click because the question is asked while the click is being
    // handled. Cancel must leave all three rows in place.
    m_dialogs.AnswerMessage(ModalResult::mrCancel);
    Child<QToolButton>(*overview, "btnDelete").click();
    EXPECT_EQ(overview->TreeList().GetRowCount(), 3);
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Child<QToolButton>(*overview, "btnDelete").click();
    EXPECT_EQ(Posted(WM_DATAROW_DELETED), (QList<qintptr>{m_second, m_first, m_third})) << "in the order of the list, by date";
    EXPECT_EQ(overview->TreeList().GetRowCount(), 0);
    // The rows have to be gone from the casebook as well, not just from the tree.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary)->IsEmpty());
}

TEST_P(MeasureOverViewTest, CheckedRowsPrintAsCardsUntilOneIsCancelledElseAllAsTheList)
{
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    // Nothing is checked yet, so one list report with all three rows is expected.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kMeasureListReport);
    EXPECT_EQ(m_printed[0].rows.size(), 3);
    m_printed.clear();
    RowOf(*overview, m_first)->SetChecked(true);
    RowOf(*overview, m_third)->SetChecked(true);
    // Two rows are checked, but the refused first card must stop the run, so one report is
    // recorded and not two.
    m_printAnswer = false;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1) << "the first card was cancelled";
    EXPECT_EQ(m_printed[0].name, kMeasureCardReport);
    EXPECT_FALSE(m_printed[0].directPrint);
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasureOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
