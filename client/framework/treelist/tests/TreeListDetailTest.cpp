/*
 * Checks lists nested inside a list: a row can own a detail, which is a full list with columns of
 * its own, held by a child row that runs across the parent's columns. The tests show the list and
 * expand the row, then compare where the detail's cells land with the visible part of the outer
 * list. Geometry is only valid once pending events have been handled, so changes to size, rows or
 * expansion are followed by Settle before anything is measured.
 */
#include "QtPrinters.h"
#include "TreeListChecks.h"
#include "TreeListSpans.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Gives rectangles a readable form for the failure messages, as in "10,20 60x18".
std::string Text(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// A list of receipts wider than its window: six columns of 150 pixels in 400. The first receipt
// has a detail of two lines in columns of their own.
class TreeListDetailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.SetColCount(6);
        for (int column = 0; column < list.GetColCount(); ++column) {
            list.GetColumn(column)->SetCaption(QStringLiteral("Receipt %1").arg(column));
            list.GetColumn(column)->SetWidth(150);
        }
        master = list.AddRow(0, false, QStringLiteral("R1"));
        // The detail belongs to the row and is filled like any other list. Its columns take 60 +
        // 120 = 180 pixels, which fits in the 400 of the window.
        TZVTreeList& lines = list.AddDetail(*master);
        lines.SetColumns({{QStringLiteral("Art no"), 60}, {QStringLiteral("Article"), 120}});
        for (const char* article : {"Visit", "Vaccine"}) {
            TZVTreeListRow& line = *lines.AddRow(0, false, QStringLiteral("A-%1").arg(QString::fromLatin1(article)));
            line.GetCell(1)->SetText(QString::fromLatin1(article));
        }
        list.AddRow(0, false, QStringLiteral("R2"));
        list.resize(400, 300);
        list.show();
        // The layout follows from events, so the first test must not measure before they are
        // handled.
        Settle();
    }

    static void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Looks the detail up through the row on each call, so it needs a row that still exists and
    // has a detail.
    TZVTreeList& Lines() const { return *list.GetDetail(*master); }
    QWidget& Viewport() const { return *list.GetGrid().viewport(); }
    // Where a detail cell shows, in the list's viewport.
    QRect ShownAt(int row, int column) const
    {
        // visualRect answers in the coordinates of the detail's own viewport. Mapping them works
        // because that viewport lies inside the outer list's viewport in the widget tree, as mapTo
        // requires.
        const TZVCustomcxTreeList& grid = Lines().GetGrid();
        const QRect cell = grid.visualRect(Lines().GetModel().index(row, column));
        return QRect(grid.viewport()->mapTo(&Viewport(), cell.topLeft()), cell.size());
    }
    void Expand()
    {
        list.GetGrid().expand(list.GetModel().IndexOf(*master));
        Settle();
    }

    TZVTreeList list;
    TZVTreeListRow* master = nullptr;
};

TEST_F(TreeListDetailTest, AnExpandedRowShowsItsDetailUnderItsOwnCaptionsInTheVisibleWidth)
{
    EXPECT_FALSE(Lines().isVisible()) << "collapsed";
    Expand();
    ASSERT_TRUE(Lines().isVisible());
    const QHeaderView& header = *Lines().GetGrid().header();
    EXPECT_EQ(header.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Article"));
    EXPECT_FALSE(header.isHidden());
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRect cell = ShownAt(row, column);
            EXPECT_FALSE(cell.isEmpty()) << row << "," << column;
            EXPECT_TRUE(Viewport().rect().contains(cell)) << row << "," << column << " at " << Text(cell);
        }
    }
    const QRect masterRow = list.GetGrid().visualRect(list.GetModel().IndexOf(*master));
    EXPECT_GE(ShownAt(0, 0).top(), masterRow.bottom()) << "under its row";
    const TZVCustomcxTreeList& lineGrid = Lines().GetGrid();
    // The frame is counted at the top and the bottom. Any extra height would show as empty space
    // under the last line.
    EXPECT_EQ(Lines().height(), lineGrid.RowsHeight() + 2 * lineGrid.frameWidth()) << "every line, nothing more";
    // QRect::right() is left + width - 1, hence the - 1 on the other side.
    EXPECT_EQ(Lines().geometry().right(), Viewport().width() - 1) << "as wide as the visible list";

    // The list's columns take 6 x 150 = 900 pixels, far more than the window. The detail must keep
    // to the visible part instead of scrolling away with them.
    list.GetGrid().horizontalScrollBar()->setValue(list.GetGrid().horizontalScrollBar()->maximum());
    Settle();
    EXPECT_TRUE(Viewport().rect().contains(ShownAt(1, 1))) << "the list scrolled right: " << Text(ShownAt(1, 1));

    list.GetGrid().collapse(list.GetModel().IndexOf(*master));
    Settle();
    EXPECT_FALSE(Lines().isVisible());
}

TEST_F(TreeListDetailTest, TheDetailRowRunsAcrossAndGrowsWithItsLines)
{
    // The detail sits in an ordinary child row of its master, so it takes part in expanding and
    // collapsing.
    const TZVTreeListRow& holder = *master->GetChild(0);
    EXPECT_TRUE(holder.GetIsDetail());
    EXPECT_TRUE(test::RunsAcross(list, holder));
    list.SetOptions(tgoChecked);
    EXPECT_FALSE(test::ClickCheckBox(list, holder)) << "the row of a detail has no check box";
    EXPECT_TRUE(test::ClickCheckBox(list, *master));
    // A second call returns the existing detail, so its lines are not lost.
    EXPECT_EQ(&list.AddDetail(*master), &Lines()) << "a row keeps its detail";
    EXPECT_EQ(list.GetDetail(*list.GetRow(list.FindRow(0, QStringLiteral("R2")))), nullptr);
    Expand();
    const int twoLines = Lines().height();
    // Added while the detail is open: its row has to grow at once, without being collapsed and
    // expanded again.
    Lines().AddRow(0, false, QStringLiteral("A-Plaster"));
    Settle();
    EXPECT_GT(Lines().height(), twoLines);
    EXPECT_TRUE(Viewport().rect().contains(ShownAt(2, 0))) << Text(ShownAt(2, 0));
}

TEST_F(TreeListDetailTest, TheDetailMakesRoomForItsScrollBarOnlyWhileItsColumnsDoNotFit)
{
    // The columns now need 60 + 500 = 560 pixels: more than the 400 of the window, so a scroll bar
    // is needed, but less than the 900 it is widened to below.
    Lines().GetColumn(1)->SetWidth(500);
    Expand();
    const TZVCustomcxTreeList& lineGrid = Lines().GetGrid();
    const int rows = lineGrid.RowsHeight() + 2 * lineGrid.frameWidth();
    EXPECT_GT(Lines().height(), rows) << "the columns are wider than the list";
    list.resize(900, 300);
    Settle();
    EXPECT_EQ(Lines().height(), rows) << "widened, the list shows every column";
}

TEST_F(TreeListDetailTest, TheDetailGoesWithItsRow)
{
    // A QPointer turns null when its object is destroyed, so it can be tested safely after the
    // deletion.
    const QPointer<TZVTreeList> lines = &Lines();
    list.DeleteRow(master->GetAbsoluteIndex());
    // Qt holds back deletions requested with deleteLater until control returns to an event loop,
    // which does not happen within a test, so they are delivered explicitly. The row is gone by
    // now, so Lines() can no longer be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lines.isNull());
    // Only R2 is left, as the row that held the detail went together with R1.
    EXPECT_EQ(list.GetRowCount(), 1);
}

} // namespace
} // namespace qor
