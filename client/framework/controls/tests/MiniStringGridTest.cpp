/*
 * Checks a small read-only grid that fills a panel: how many rows fit, what is drawn when rows are
 * cut off, how cells are stored, and how a column wraps. The fixture places a grid of three
 * columns on a panel 96 pixels high, which holds six rows of 16. Tests compare two views of a
 * cell: Cells gives the stored text, while Shown reads the model and gives what is drawn. They
 * differ in the row that announces further rows.
 */
#include "ZVMiniStringGrid.h"

#include "Error.h"

#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The panel a mini grid fills; it counts the clicks that reach it.
class ClickCountingPanel final : public QWidget {
public:
    int clicks = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // QTest::mouseClick sends a press and a release, so counting releases counts a click once.
        ++clicks;
        event->accept();
    }
};

class MiniStringGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = new TZVMiniStringGrid(&panel);
        grid->SetColCount(3);
        grid->setGeometry(0, 0, 300, 96);
        panel.resize(300, 96);
        panel.show();
    }

    // Every cell gets a text made of its own row and column, such as r5c0, so a value from the
    // wrong cell or with swapped indexes is noticed.
    void Fill(int rows)
    {
        grid->SetRowCount(rows);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < 3; ++col)
                grid->SetCells(col, row, QStringLiteral("r%1c%2").arg(row).arg(col));
    }

    // What the grid draws in the cell.
    QString Shown(int col, int row) const { return grid->model()->index(row, col).data().toString(); }

    ClickCountingPanel panel;
    TZVMiniStringGrid* grid = nullptr;
};

struct VisibleRowsCase {
    int height;
    int rows;
};

class MiniStringGridVisibleRowsTest : public MiniStringGridTest, public ::testing::WithParamInterface<VisibleRowsCase> {};

// Only whole rows count: 15 pixels hold none, 111 / 16 gives 6 with 15 pixels left over, and 196 /
// 16 gives 12.
TEST_P(MiniStringGridVisibleRowsTest, AreTheHeightOverTheRowHeight)
{
    grid->resize(300, GetParam().height);
    EXPECT_EQ(grid->DefaultRowHeight(), 16);
    EXPECT_EQ(grid->CalcVisibleRows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Heights, MiniStringGridVisibleRowsTest,
                         ::testing::Values(VisibleRowsCase{15, 0}, VisibleRowsCase{16, 1}, VisibleRowsCase{96, 6},
                                           VisibleRowsCase{111, 6}, VisibleRowsCase{196, 12}));

struct MoreCase {
    int rows;
    // The row that shows the "more" text, or -1 if all rows fit.
    int moreRow;
};

class MiniStringGridMoreTest : public MiniStringGridTest, public ::testing::WithParamInterface<MoreCase> {};

// With 7 rows and room for 6, row 5 gives up its place: it shows "more..." in column 0 and nothing
// in column 1, while rows 0 to 4 keep their texts. With exactly 6 rows nothing is cut off and row
// 5 shows its own text.
TEST_P(MiniStringGridMoreTest, LastVisibleRowShowsMoreOnlyWhenRowsAreCutOff)
{
    Fill(GetParam().rows);

    EXPECT_EQ(grid->MoreRow(), GetParam().moreRow);
    for (int row = 0; row < std::min(GetParam().rows, 6); ++row) {
        const bool more = row == GetParam().moreRow;
        EXPECT_EQ(Shown(0, row), more ? QStringLiteral("more...") : QStringLiteral("r%1c0").arg(row)) << row;
        EXPECT_EQ(Shown(1, row), more ? QString() : QStringLiteral("r%1c1").arg(row)) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MiniStringGridMoreTest,
                         ::testing::Values(MoreCase{0, -1}, MoreCase{5, -1}, MoreCase{6, -1}, MoreCase{7, 5}, MoreCase{30, 5}));

TEST_F(MiniStringGridTest, MoreRowKeepsTheCellTextsAndFollowsTextAndHeight)
{
    Fill(8);
    grid->SetMoreText(QStringLiteral("and more"));

    EXPECT_EQ(Shown(0, 5), QStringLiteral("and more"));
    EXPECT_EQ(grid->Cells(0, 5), QStringLiteral("r5c0"));

    // 128 pixels hold 8 rows of 16, so all rows fit and row 5 shows its own text again.
    grid->resize(300, 128);
    EXPECT_EQ(grid->MoreRow(), -1);
    EXPECT_EQ(Shown(0, 5), QStringLiteral("r5c0"));
    EXPECT_EQ(Shown(0, 7), QStringLiteral("r7c0"));
}

TEST_F(MiniStringGridTest, ClearGridLeavesNoRowsAndEmptyCells)
{
    Fill(4);

    grid->ClearGrid();
    EXPECT_EQ(grid->RowCount(), 0);
    EXPECT_EQ(grid->ColCount(), 3);
    // Growing the grid again shows that clearing dropped the texts and did not merely hide the
    // rows.
    grid->SetRowCount(4);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(grid->Cells(col, row), QString()) << col << ',' << row;
}

TEST_F(MiniStringGridTest, WritingPastTheLastRowExtendsTheGrid)
{
    grid->SetRowCount(1);

    // The column comes first: this writes column 1 of row 3, so the grid grows from one row to
    // four. The leading blank has to survive.
    grid->SetCells(1, 3, QStringLiteral(" Storgatan 1"));

    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(1, 3), QStringLiteral(" Storgatan 1"));
    EXPECT_EQ(Shown(1, 3), QStringLiteral(" Storgatan 1"));
    EXPECT_EQ(grid->Cells(0, 3), QString());
    grid->SetCells(2, 0, QStringLiteral("x"));
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(MiniStringGridTest, CellsOutsideTheGridReadEmptyAndRefuseWrites)
{
    Fill(2);

    EXPECT_EQ(grid->Cells(3, 0), QString());
    EXPECT_EQ(grid->Cells(-1, 0), QString());
    EXPECT_EQ(grid->Cells(0, 2), QString());
    EXPECT_EQ(grid->Cells(0, -1), QString());
    EXPECT_THROW(grid->SetCells(3, 0, QStringLiteral("x")), Exception);
    EXPECT_THROW(grid->SetCells(0, -1, QStringLiteral("x")), Exception);
    // Row 5 alone would extend the grid, but column 3 does not exist. The write has to be refused
    // before any row is added, so the count stays 2.
    EXPECT_THROW(grid->SetCells(3, 5, QStringLiteral("x")), Exception);
    EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(MiniStringGridTest, AWrappedColumnFitsTheGridAndItsLongTextsTakeMoreLines)
{
    grid->SetColWidth(0, 80);
    grid->SetColWidth(1, 250);
    grid->SetCells(0, 0, QStringLiteral("Family doctor"));
    grid->SetCells(1, 0, QStringLiteral("Anna Lindqvist"));
    const QString place = QStringLiteral("Listing applied for Rīgas ģimenes ārstu prakse");
    grid->SetCells(1, 1, place);
    const int lineHeight = grid->fontMetrics().height();

    // The given widths add up to 330 in a grid of 300, so the wrapped column gives way until it
    // ends at the viewport's right edge.
    grid->SetWrappedColumn(1);
    const int width = grid->viewport()->width();
    EXPECT_EQ(grid->columnViewportPosition(1) + grid->columnWidth(1), width);
    ASSERT_GT(grid->fontMetrics().horizontalAdvance(place), grid->columnWidth(1)) << "the text needs wrapping";
    EXPECT_GE(grid->rowHeight(1), 2 * lineHeight);
    EXPECT_EQ(grid->rowHeight(0), TZVCustomMiniColorGrid::kMiniRowHeight) << "a text that fits keeps its row";
    EXPECT_EQ(Shown(1, 1), place);

    // With 700 pixels there is room to spare, but the given 250 is the upper limit, so the place
    // text still needs at least two lines.
    grid->resize(700, 96);
    EXPECT_EQ(grid->columnWidth(1), 250) << "no wider than given";
    EXPECT_GE(grid->rowHeight(1), 2 * lineHeight);
    grid->SetCells(1, 1, QStringLiteral("Listed"));
    EXPECT_EQ(grid->rowHeight(1), TZVCustomMiniColorGrid::kMiniRowHeight) << "one line again";

    grid->resize(300, 96);
    grid->ClearGrid();
    grid->SetCells(1, 1, place);
    EXPECT_GE(grid->rowHeight(1), 2 * lineHeight) << "a refill wraps again";
}

TEST(MiniStringGridLayoutTest, FillsAPanelOfAnyHeight)
{
    QWidget panel;
    auto* grid = new TZVMiniStringGrid(&panel);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    panel.resize(200, 40);
    panel.show();

    // The layout can give a height that is no multiple of 16: 40 pixels show two whole rows and
    // leave 8 over.
    EXPECT_EQ(grid->height(), 40);
    EXPECT_EQ(grid->CalcVisibleRows(), 2);
}

TEST_F(MiniStringGridTest, ShowsWithoutScrollBarsSelectionOrFocusAndLeavesClicksToThePanel)
{
    Fill(8);

    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(grid->focusPolicy(), Qt::NoFocus);
    // The click goes to the window, not to a widget, so Qt itself looks for the widget under the
    // point. That point lies on the grid's first row, so the panel counts it only if the grid lets
    // it pass.
    QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(panel.clicks, 1);
}

} // namespace
} // namespace qor
