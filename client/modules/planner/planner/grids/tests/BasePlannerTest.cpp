/*
 * Checks the behaviour the planner grids share, from column geometry to focus, selection, filters
 * and painting, on a bare grid that builds no item display. TestGrid turns a column and row into a
 * made-up date and a resource, so expected ranges can be worked out by hand. The tests drive the
 * grid through its setters, simulated keys or grab(), then read back the resulting state. A source
 * has to be attached before a selection yields a range or the cells are painted, which is why
 * several tests create one first.
 */
#include "SPBasePlanner.h"

#include "PlannerTestSupport.h"

#include "Error.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::MakeResource;

// The smallest grid: plain columns, every cell one day of a resource-less grid.
class TestGrid : public TSPBasePlanner {
public:
    // Goes up once per call of PaintCells, so a test can tell whether a repaint got as far as the
    // cells.
    int paints = 0;
    using TSPBasePlanner::SelectedItems;
    explicit TestGrid(int columns, int rows)
    {
        SetColumns(QVector<TSPPlannerColumn>(columns));
        SetRowCount(rows);
    }
    void GetCellDates(int col, int row, TDateTime& start, TDateTime& end) const override
    {
        // An invalid cell reports -1 for both ends, far from the dates around 100 that valid cells
        // give.
        if (!IsValidCell(col, row)) {
            start = end = -1;
            return;
        }
        // Column and row can be read off the date: cell (1, 4) starts at 101.04 and ends at
        // 101.05, where row 5 begins.
        start = 100 + col + row / 100.0;
        end = start + 0.01;
    }
    const TSPPlannerResource* GetCellResource(int col, int) const override
    {
        // Resources repeat across the columns, so with two of them column 3 belongs to resource 1.
        // The count is tested first because a remainder by zero is undefined; a negative column
        // has no resource.
        return ResourceCount() > 0 && col >= 0 ? &Resource(col % ResourceCount()) : nullptr;
    }

protected:
    void BuildDisplay() override {}
    void PaintCells(QPainter& painter, const QRect& rect) override
    {
        ++paints;
        TSPBasePlanner::PaintCells(painter, rect);
    }
};

// Resizes the grid until its cell area has the width.
void SetCellsWidth(TSPBasePlanner& grid, int width)
{
    grid.show();
    // The grid is wider than its cells by whatever surrounds them, so the missing width is added
    // to the outer width and measured again. It gives up after three tries, so a test that depends
    // on the exact width has to assert it.
    for (int i = 0; i < 3 && grid.CellsRect().width() != width; ++i)
        grid.resize(grid.width() + width - grid.CellsRect().width(), 300);
}

// Each column takes its rounded share of the width still left: 100 / 3 gives 33, then 67 / 2 =
// 33.5 gives 34, and the last gets the remaining 33. Right is the last pixel inside the column,
// hence the + 1.
TEST(BasePlannerTest, ColumnsTakeTheRoundedShareOfWhatIsLeft)
{
    TestGrid grid(3, 10);
    grid.resize(200, 300);
    SetCellsWidth(grid, 100);
    ASSERT_EQ(grid.CellsRect().width(), 100);
    EXPECT_EQ(grid.Column(0).Right - grid.Column(0).Left + 1, 33);
    EXPECT_EQ(grid.Column(1).Right - grid.Column(1).Left + 1, 34);
    EXPECT_EQ(grid.Column(2).Right - grid.Column(2).Left + 1, 33);
    EXPECT_EQ(grid.Column(0).Left, grid.CellsRect().left());
    EXPECT_EQ(grid.Column(2).Right, grid.CellsRect().right());
}

// A header or footer row is a text line plus 6 pixels, and the sub-header band adds 8 more. With
// two header rows and one sub-header row the cells start at 3 * line + 8, and the corner ends at
// that same edge.
TEST(BasePlannerTest, AreasFollowTheRowAndCharacterCounts)
{
    TestGrid grid(2, 10);
    grid.resize(400, 300);
    grid.SetHeaderRows(2);
    grid.SetSubHeaderRows(1);
    grid.SetFooterRows(1);
    grid.SetSideChars(3);
    const int line = grid.LineHeight() + 6;
    // The expected side width of 56 applies only while three characters plus 6 pixels need less.
    // With a wider font the test stops here instead of reporting a misleading geometry failure.
    ASSERT_LT(grid.CharWidth() * 3 + 6, 56) << "the font decides this precondition";
    EXPECT_EQ(grid.SideWidth(), 56);
    EXPECT_EQ(grid.HeaderRect().height(), 2 * line);
    EXPECT_EQ(grid.SubHeaderRect().height(), line + 8);
    EXPECT_EQ(grid.CellsRect().top(), 3 * line + 8);
    EXPECT_EQ(grid.FooterRect().height(), line);
    EXPECT_EQ(grid.CellsRect().left(), 56);
    EXPECT_EQ(grid.RowHeaderRect().top(), grid.CellsRect().top());
    EXPECT_EQ(grid.CornerRect().height(), grid.CellsRect().top());
}

TEST(BasePlannerTest, NegativeCountsAreRefused)
{
    TestGrid grid(1, 1);
    using Setter = void (TSPBasePlanner::*)(int);
    for (Setter setter : {&TSPBasePlanner::SetHeaderRows, &TSPBasePlanner::SetSubHeaderRows, &TSPBasePlanner::SetSideChars,
                          &TSPBasePlanner::SetFooterRows}) {
        try {
            (grid.*setter)(-1);
            // ADD_FAILURE records the failure and lets the loop go on, so one setter that accepts
            // -1 does not hide the others.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Value must be 0 or larger"));
        }
    }
    EXPECT_EQ(grid.HeaderRows(), 0);
}

// The corners may come in either order and are sorted along the flow. Vertically, (0, 2) to (1, 5)
// covers column 0 from row 2 to its end and column 1 down to row 5. Horizontally, (2, 1) to (1, 3)
// covers row 1 from column 2, the whole of row 2, and row 3 up to column 1.
TEST(BasePlannerTest, SelectionIsARunInFlowOrder)
{
    TestGrid grid(3, 10);
    grid.SetSelection(1, 5, 0, 2);
    EXPECT_EQ(grid.SelStartCol(), 0);
    EXPECT_EQ(grid.SelStartRow(), 2);
    EXPECT_EQ(grid.SelEndCol(), 1);
    EXPECT_EQ(grid.SelEndRow(), 5);
    EXPECT_TRUE(grid.CellInSelection(0, 9));
    EXPECT_TRUE(grid.CellInSelection(1, 0));
    EXPECT_FALSE(grid.CellInSelection(0, 1));
    EXPECT_FALSE(grid.CellInSelection(1, 6));

    grid.SetSelectionFlow(TSPSelectionFlow::sfHorizontal);
    grid.SetSelection(2, 1, 1, 3);
    EXPECT_EQ(grid.SelStartRow(), 1);
    EXPECT_TRUE(grid.CellInSelection(0, 2)) << "whole rows between the corners";
    EXPECT_FALSE(grid.CellInSelection(1, 1));
    EXPECT_FALSE(grid.CellInSelection(2, 3));
}

TEST(BasePlannerTest, FocusMovesWrapInFlowOrderAndPagesStopAtTheEdge)
{
    struct Case {
        const char* name;
        TSPSelectionFlow flow;
        int subHeaderRows;
        int col, row;
        TSPMoveDirection direction;
        int expectedCol, expectedRow;
    };
    const Case cases[] = {
        {"down at the last row, vertical", TSPSelectionFlow::sfVertical, 0, 0, 99, TSPMoveDirection::Down, 1, 0},
        {"down to the band of the next column", TSPSelectionFlow::sfVertical, 1, 0, 99, TSPMoveDirection::Down, 1, -1},
        {"down at the last row, horizontal", TSPSelectionFlow::sfHorizontal, 0, 0, 99, TSPMoveDirection::Down, 0, 99},
        {"right at the last column, horizontal", TSPSelectionFlow::sfHorizontal, 0, 2, 4, TSPMoveDirection::Right, 0, 5},
        {"up at the top, vertical", TSPSelectionFlow::sfVertical, 0, 1, 0, TSPMoveDirection::Up, 0, 99},
        {"page down near the end", TSPSelectionFlow::sfVertical, 0, 0, 95, TSPMoveDirection::PageDown, 0, 99},
        {"page up near the top", TSPSelectionFlow::sfVertical, 0, 0, 5, TSPMoveDirection::PageUp, 0, 0},
        {"home", TSPSelectionFlow::sfVertical, 0, 2, 50, TSPMoveDirection::Home, 0, 0},
        {"end", TSPSelectionFlow::sfVertical, 0, 0, 0, TSPMoveDirection::End, 2, 99},
        {"left at the first cell", TSPSelectionFlow::sfVertical, 0, 0, 0, TSPMoveDirection::Left, 0, 0},
    };
    // A new grid per case keeps focus, anchor and scroll position from leaking into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid grid(3, 100);
        grid.resize(400, 300);
        grid.SetSelectionFlow(c.flow);
        grid.SetSubHeaderRows(c.subHeaderRows);
        grid.show();
        grid.SetFocusCell(c.col, c.row);
        grid.MoveFocus(c.direction, false);
        EXPECT_EQ(grid.FocusCol(), c.expectedCol);
        EXPECT_EQ(grid.FocusRow(), c.expectedRow);
        EXPECT_EQ(grid.AnchorRow(), grid.FocusRow());
        // Row -1 is the band above the cells and does not scroll, and a move that goes nowhere
        // need not scroll either, so both are left out of the visibility check.
        if (grid.FocusRow() >= 0 && (c.expectedCol != c.col || c.expectedRow != c.row)) {
            EXPECT_GE(grid.FocusRow(), grid.TopRow()) << "the focus row is scrolled into view";
            EXPECT_LT(grid.FocusRow(), grid.TopRow() + grid.PageRows());
        }
    }
}

TEST(BasePlannerTest, ShiftExtendsTheSelectionFromTheAnchor)
{
    TestGrid grid(2, 20);
    grid.resize(300, 300);
    grid.SetSource(new TSPCustomSource(&grid));
    grid.show();
    grid.setFocus();
    // The plain key moves focus and anchor from row 0 to row 1; the two shifted ones move the
    // focus to row 3 and leave the anchor. The range then runs from the start of row 1, 100.01, to
    // the end of row 3, 100.04.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.AnchorRow(), 1);
    EXPECT_EQ(grid.SelStartRow(), 1);
    EXPECT_EQ(grid.SelEndRow(), 3);
    QString resource;
    TDateTime start = 0;
    TDateTime end = 0;
    ASSERT_TRUE(grid.GetSelectionRange(resource, start, end));
    EXPECT_DOUBLE_EQ(start, 100.01);
    EXPECT_DOUBLE_EQ(end, 100.04);
}

TEST(BasePlannerTest, SelectionRangeStaysOnTheStartResource)
{
    TestGrid grid(2, 20);
    grid.SetSource(new TSPCustomSource(&grid));
    grid.SetResources({MakeResource(1, 10, QStringLiteral("A")), MakeResource(1, 11, QStringLiteral("B"))});
    // The selection runs from resource A's column into B's. One range can name one resource, so it
    // ends with the start cell (0, 2) at 100.03 and not with the far corner at 101.05.
    grid.SetSelection(0, 2, 1, 4);
    QString resource;
    TDateTime start = 0;
    TDateTime end = 0;
    ASSERT_TRUE(grid.GetSelectionRange(resource, start, end));
    EXPECT_EQ(resource, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(end, 100.03) << "the end of the start corner";

    TestGrid noSource(2, 20);
    EXPECT_FALSE(noSource.GetSelectionRange(resource, start, end)) << "nothing to modify without a source";
}

TEST(BasePlannerTest, FiltersAndResourceStates)
{
    TestGrid grid(1, 1);
    TSPPlanItem timed;
    timed.SetResourceID(10);
    timed.SetUnitID(1);
    TSPPlanItem allDay;
    allDay.SetAllDay(true);
    allDay.SetResourceID(10);
    allDay.SetUnitID(2);
    TSPPlanItem privateItem;
    privateItem.SetPrivate(true);
    privateItem.SetResourceID(10);
    privateItem.SetUnitID(1);

    EXPECT_TRUE(grid.IsItemVisible(&timed)) << "no resources: every kind the filter lets through";
    grid.SetFilter(TSPFilter(flAllDay | flPrivate));
    EXPECT_FALSE(grid.IsItemVisible(&timed));
    EXPECT_TRUE(grid.IsItemVisible(&allDay));
    grid.SetFilter(TSPFilter(flNormal));
    EXPECT_FALSE(grid.IsItemVisible(&privateItem));

    grid.SetFilter(TSPFilter(flNormal | flAllDay | flPrivate));
    grid.SetResources({MakeResource(1, 10, QStringLiteral("A"))});
    EXPECT_TRUE(grid.IsItemVisible(&timed));
    EXPECT_FALSE(grid.IsItemVisible(&allDay)) << "another unit's resource";

    struct Case {
        const TSPPlanItem* item;
        int resource;
        TSPFilter filter;
        int state;
    };
    // An item of the resource itself gives 2, or 1 when private; a filtered-out or null item, or
    // an index past the resources, gives 4. The all-day item gives 5 although flNormal alone would
    // filter it out, so the other unit counts before the filter.
    const Case cases[] = {
        {&timed, 0, TSPFilter(flNormal), 2},        {&timed, 1, TSPFilter(flNormal), 4}, // beyond the resources
        {&allDay, 0, TSPFilter(flNormal), 5},                                            // all-day of another unit
        {&privateItem, 0, TSPFilter(flPrivate), 1}, {&privateItem, 0, TSPFilter(flNormal), 4},
        {nullptr, 0, TSPFilter(flNormal), 4},
    };
    for (const Case& c : cases) {
        grid.SetFilter(c.filter);
        EXPECT_EQ(grid.ResourceItemState(c.item, c.resource), c.state);
    }
    TSPPlanItem otherUnit;
    otherUnit.SetResourceID(10);
    otherUnit.SetUnitID(7);
    EXPECT_EQ(grid.ResourceItemState(&otherUnit, 0), 0);
}

TEST(BasePlannerTest, NothingIsPaintedWhileTheSourceIsLocked)
{
    TestGrid grid(2, 10);
    TSPCustomSource source;
    grid.resize(300, 200);
    grid.show();
    grid.SetSource(&source);
    source.BeginUpdate();
    // grab() renders the widget at once, so the counter can be read without running the event
    // loop.
    grid.grab();
    EXPECT_EQ(grid.paints, 0);
    source.EndUpdate(true);
    grid.grab();
    EXPECT_EQ(grid.paints, 1);
    grid.SetSource(nullptr);
    grid.grab();
    EXPECT_EQ(grid.paints, 1);
}

TEST(BasePlannerTest, FitRowsShareTheHeightAndScrollingStopsAtThePage)
{
    TestGrid grid(1, 3);
    grid.resize(200, 200);
    SetCellsWidth(grid, 150);
    grid.SetFitRows(true);
    EXPECT_EQ(grid.RowHeight(0) + grid.RowHeight(1) + grid.RowHeight(2), grid.CellsRect().height());
    grid.ScrollTo(2);
    EXPECT_EQ(grid.TopRow(), 0);

    grid.SetFitRows(false);
    grid.SetRowCount(100);
    // Out-of-range targets are clamped: 1000 becomes the last row that still fills a page, and -4
    // becomes 0.
    grid.ScrollTo(1000);
    EXPECT_EQ(grid.TopRow(), 100 - grid.PageRows());
    grid.ScrollTo(-4);
    EXPECT_EQ(grid.TopRow(), 0);
}

TEST(BasePlannerTest, SelectedItemsThatLeaveTheSourceAreForgotten)
{
    TestGrid grid(1, 1);
    TSPCustomSource source;
    grid.SetSource(&source);
    TSPPlanItem* item = source.NewItem();
    // The item goes straight into the protected list because this grid displays no items to
    // select. Deleting it must also drop the pointer here, or the selection would refer to a
    // destroyed item.
    grid.SelectedItems().append(item);
    ASSERT_EQ(grid.SelectedCount(), 1);
    source.DeleteItem(item);
    EXPECT_EQ(grid.SelectedCount(), 0);
}

TEST(BasePlannerTest, ClipboardKeysReachTheFrameEachOnItsOwn)
{
    TestGrid grid(1, 1);
    grid.show();
    int pasted = 0;
    grid.OnPaste = [&](TSPBasePlanner* sender) {
        EXPECT_EQ(sender, &grid);
        ++pasted;
    };
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier); // no OnCopy: nothing
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pasted, 1);
}

} // namespace
} // namespace qor
