/*
 * Checks the pupil overview frame: how it groups and orders attendances, how wide its columns are,
 * and what its toolbar, keyboard and mouse do. Tests add attendance rows around the fixed date of
 * 2025-10-06 before they open the frame, then read its tree list. Groups turns that tree into one
 * string per group, so a whole layout can be compared at once. Commands the frame sends are read
 * from m_executed.
 */
#include "ClassAdmin_Pupil_Overview.h"
#include "SchoolFrameTest.h"

#include "OverviewRows.h"
#include "TreeListModel.h"
#include "TreeListChecks.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using Column = TfrmPupilOverview::Column;

class PupilOverviewTest : public test::SchoolFrameTest {
protected:
    // Each group with the start dates of its attendances, "Group: d1, d2".
    static QStringList Groups(const TZVTreeList& list)
    {
        QStringList groups;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            if (row->GetIsGroup()) {
                groups << CellText(row, 0) + QLatin1Char(':');
                continue;
            }
            // An attendance is added to the group read last, by its class name, so the first row
            // has to be a group: last() must not be called on an empty list. A group with no rows
            // under it stays as "Current:".
            groups.last() += QLatin1Char(' ') + CellText(row, Column::colClass);
        }
        return groups;
    }
};

TEST_P(PupilOverviewTest, TheCityColumnTakesTheFreeWidth)
{
    const auto frame = OpenFrame<TfrmPupilOverview>(TViewState::vsNone);
    TZVTreeList& list = frame->TreeList();
    // Zero means the columns leave no gap at this size; the next check shows that the city column
    // got a good share of the width.
    EXPECT_EQ(test::UncoveredWidth(*frame, list, QSize(1200, 600)), 0);
    EXPECT_GT(list.GetColumn(Column::colCity)->GetWidth(), 200);
}

TEST_P(PupilOverviewTest, AttendancesAreGroupedIntoCurrentFutureAndPreviousInTheChosenOrder)
{
    const int old2A = m_rows->AddClass(m_norrby, QStringLiteral("2A"), QStringLiteral("Ekskolan"), QStringLiteral("2024/25"));
    // Ended in June 2025, so this is the oldest of the previous attendances.
    m_rows->AddAttendance(QStringLiteral("Alva"), old2A, {2024, 8, 15}, {2025, 6, 13});
    // Ended yesterday: previous; starting today: current, though 3A comes first in date order.
    const int summer = m_rows->AddClass(m_norrby, QStringLiteral("S1"), QStringLiteral("Ekskolan"), QStringLiteral("2025/26"));
    m_rows->AddAttendance(QStringLiteral("Alva"), summer, {2025, 9, 1}, {2025, 10, 5});
    const int later = m_rows->AddClass(m_norrby, QStringLiteral("4A"), QStringLiteral("Ekskolan"), QStringLiteral("2025/26"));
    // Starts on 2025-10-07, one day after the test's date, which is the nearest a future
    // attendance can be.
    m_rows->AddAttendance(QStringLiteral("Alva"), later, {2025, 10, 7}, {2026, 6, 12});
    m_rows->AddAttendance(QStringLiteral("Alva"), m_class3B, {2025, 10, 6}, {2025, 12, 1});

    auto frame = OpenFrame<TfrmPupilOverview>(TViewState::vsNone);
    // Both 3A and 3B cover the test's date, but the current group lists just the one that comes
    // first in the chosen order. The previous group lists all of its attendances: 2A from
    // 2024-08-15, then S1 from 2025-09-01.
    EXPECT_EQ(Groups(frame->TreeList()),
              (QStringList{QStringLiteral("Current: 3A"), QStringLiteral("Future: 4A"), QStringLiteral("Previous: 2A S1")}));
    // Every group that got attendances is shown open.
    const TZVTreeList& list = frame->TreeList();
    for (int index = 0; index < list.GetRowCount(); ++index) {
        if (const TZVTreeListRow* row = list.GetRow(index); row->GetIsGroup()) {
            EXPECT_TRUE(list.GetGrid().isExpanded(list.GetModel().IndexOf(*row))) << CellText(row, 0).toStdString();
        }
    }
    // The click has to reorder the open frame without loading a new one. Descending order puts 3B
    // first among the current attendances and turns "2A S1" into "S1 2A".
    frame->findChild<QRadioButton*>(QStringLiteral("btnDateDesc"))->click();
    EXPECT_EQ(Groups(frame->TreeList()),
              (QStringList{QStringLiteral("Current: 3B"), QStringLiteral("Future: 4A"), QStringLiteral("Previous: S1 2A")}));
}

TEST_P(PupilOverviewTest, AnAttendancesDatesAreShownWholeUnderItsGroup)
{
    auto frame = OpenFrame<TfrmPupilOverview>(TViewState::vsNone);
    const TZVTreeList& list = frame->TreeList();
    const int current = list.FindRow(Column::colCurrent, QStringLiteral("current"));
    ASSERT_GE(current, 0);
    for (const int column : {int(Column::colFrom), int(Column::colTo)}) {
        const QModelIndex date = list.GetModel().IndexOf(*list.GetRow(current), column);
        // visualRect is empty for a row inside a closed group, so the assertion below also fails
        // if the group was not opened.
        const QRect cell = list.GetGrid().visualRect(date);
        ASSERT_FALSE(cell.isEmpty()) << column;
        // A cell at least as wide as its size hint shows the date without cutting it off.
        EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(date).width()) << column;
    }
}

TEST_P(PupilOverviewTest, SendCasebookNeedsTheCurrentAttendanceFocused)
{
    auto frame = OpenFrame<TfrmPupilOverview>(TViewState::vsNone);
    auto* send = frame->findChild<QToolButton*>(QStringLiteral("btnExport"));
    ASSERT_NE(send, nullptr);
    TZVTreeList& list = frame->TreeList();
    list.SetSelectedIndex(list.FindRow(Column::colCurrent, QStringLiteral("current")));
    // The button state is read straight after this call, so the toolbar is updated by hand after
    // each change of selection.
    frame->UpdateToolBar();
    EXPECT_TRUE(send->isEnabled());
    // Row 0 is the heading of the current group, not an attendance, so there is nothing to send.
    list.SetSelectedIndex(0);
    frame->UpdateToolBar();
    EXPECT_FALSE(send->isEnabled());
}

TEST_P(PupilOverviewTest, EnterOpensTheFocusedAttendanceAndADoubleClickDoesNothing)
{
    auto frame = OpenFrame<TfrmPupilOverview>(TViewState::vsNone);
    TZVTreeList& list = frame->TreeList();
    const int current = list.FindRow(Column::colCurrent, QStringLiteral("current"));
    ASSERT_GE(current, 0);
    list.SetSelectedIndex(current);
    // Read from the row now, as the command sent later has to contain it.
    const QString said = CellText(list.GetRow(current), Column::colSaid);
    QTest::mouseDClick(list.GetGrid().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(m_executed.isEmpty()) << m_executed.join(QLatin1Char('|')).toStdString();
    // The double click lands near the top left corner and may have moved the focus, so the
    // attendance is selected again before Enter is pressed.
    list.SetSelectedIndex(current);
    QTest::keyClick(&list.GetGrid(), Qt::Key_Return);
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miClassAdmin;mcView;"))) << m_executed[0].toStdString();
    EXPECT_TRUE(m_executed[0].contains(said)) << m_executed[0].toStdString();
}

TEST_P(PupilOverviewTest, APupilWithoutAttendancesHasThreeEmptyGroups)
{
    // The casebook has to change before the frame opens, because the frame loads the attendances
    // of the casebook's patient.
    OpenCasebook(m_rows->AddPatient(QStringLiteral("Ebba")), m_primary);
    auto frame = OpenFrame<TfrmPupilOverview>(TViewState::vsNone);
    // The headings are shown even with nothing under them, so each string ends at its colon.
    EXPECT_EQ(Groups(frame->TreeList()),
              (QStringList{QStringLiteral("Current:"), QStringLiteral("Future:"), QStringLiteral("Previous:")}));
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(frame->TreeList().GetRow(index)->GetHasChildren());
}

INSTANTIATE_TEST_SUITE_P(Backends, PupilOverviewTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
