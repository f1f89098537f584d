/*
 * Tests TZVMiniColorGrid, a small grid that replaces its last visible row with a "more" line when
 * rows are cut off. Tests write through GetCell and the setters and read back through the item
 * model, the column widths and spans, or a rendered image, so they see what the view is given to
 * show. The fixture's grid has three columns and is 96 pixels high, which at 16 pixels a row
 * leaves room for six rows.
 */
#include "ZVColorGrid.h"

#include "Error.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

class MiniColorGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = new TZVMiniColorGrid(&frame);
        grid->setObjectName(QStringLiteral("grdData"));
        grid->SetColCount(3);
        grid->setGeometry(0, 0, 300, 96);
        frame.resize(300, 96);
        frame.show();
    }

    void Fill(int rows)
    {
        // The row count comes first, because GetCell throws for a row that does not exist yet.
        grid->SetRowCount(rows);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < 3; ++col)
                grid->GetCell(col, row).SetText(QStringLiteral("r%1c%2").arg(row).arg(col));
    }

    // GetCell takes column then row, the model's index() row then column; this helper keeps the
    // order of GetCell.
    QString Text(int col, int row) const { return grid->model()->index(row, col).data().toString(); }

    QWidget frame;
    TZVMiniColorGrid* grid = nullptr;
};

TEST_F(MiniColorGridTest, VisibleRowsAreTheHeightOverTheRowHeight)
{
    EXPECT_EQ(grid->DefaultRowHeight(), 16);
    EXPECT_EQ(grid->CalcVisibleRows(), 6);
    grid->resize(300, 100);
    // 100 / 16 is 6.25, and the cut row does not count; at a height of 15 not even one row is
    // whole.
    EXPECT_EQ(grid->CalcVisibleRows(), 6);
    grid->resize(300, 15);
    EXPECT_EQ(grid->CalcVisibleRows(), 0);
}

struct MoreCase {
    int rows;
    int moreRow;
};

class MiniColorGridMoreTest : public MiniColorGridTest, public ::testing::WithParamInterface<MoreCase> {};

TEST_P(MiniColorGridMoreTest, LastVisibleRowShowsMoreWhenRowsAreCutOff)
{
    Fill(GetParam().rows);
    EXPECT_EQ(grid->MoreRow(), GetParam().moreRow);
    for (int row = 0; row < GetParam().rows; ++row) {
        if (row == GetParam().moreRow) {
            EXPECT_EQ(Text(0, row), QStringLiteral("more..."));
            EXPECT_EQ(Text(1, row), QString());
            // The text takes the full width: the first cell spans all three columns, and the
            // others give no text.
            EXPECT_EQ(grid->columnSpan(row, 0), 3);
        } else if (GetParam().moreRow < 0 || row < GetParam().moreRow) {
            EXPECT_EQ(Text(1, row), QStringLiteral("r%1c1").arg(row));
        } else {
            EXPECT_EQ(Text(0, row), QString()) << row;
        }
    }
}

// Six rows fit exactly and need no "more" line. With seven, rows 0 to 4 keep their texts, row 5
// turns into "more..." and row 6 is blank, so two rows of data are out of sight, not one.
INSTANTIATE_TEST_SUITE_P(Rows, MiniColorGridMoreTest,
                         ::testing::Values(MoreCase{5, -1}, MoreCase{6, -1}, MoreCase{7, 5}, MoreCase{10, 5}));

TEST_F(MiniColorGridTest, MoreRowFollowsHeightAndText)
{
    Fill(7);
    grid->SetMoreText(QStringLiteral("mer..."));
    EXPECT_EQ(Text(0, 5), QStringLiteral("mer..."));

    // 112 / 16 makes room for all seven rows. The text of row 5 comes back because the "more" line
    // covers the cell and does not overwrite it.
    grid->resize(300, 112);
    EXPECT_EQ(grid->MoreRow(), -1);
    EXPECT_EQ(Text(0, 5), QStringLiteral("r5c0"));
    EXPECT_EQ(grid->columnSpan(5, 0), 1);
}

TEST_F(MiniColorGridTest, MoreRowCarriesNoColourOrPicture)
{
    grid->SetImages({QIcon(QPixmap(16, 16))});
    Fill(7);
    grid->GetCell(0, 5).SetColor(Qt::green);
    grid->GetCell(0, 5).SetImageIndex(0);
    // Row 4 gets the same colour and picture as a control: they must show there and be missing one
    // row further down.
    grid->GetCell(0, 4).SetColor(Qt::green);
    grid->GetCell(0, 4).SetImageIndex(0);

    const QModelIndex more = grid->model()->index(5, 0);
    EXPECT_FALSE(more.data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(more.data(Qt::DecorationRole).isValid());
    const QModelIndex above = grid->model()->index(4, 0);
    EXPECT_EQ(above.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_TRUE(above.data(Qt::DecorationRole).isValid());
}

TEST_F(MiniColorGridTest, ClearGridLeavesNoRowsAndFreshCells)
{
    Fill(3);
    // Calling GetFont gives the cell a font of its own, so HasFont would still be true below if
    // the old cell were used again.
    grid->GetCell(0, 0).GetFont().setBold(true);
    grid->ClearGrid();
    EXPECT_EQ(grid->RowCount(), 0);
    EXPECT_THROW(grid->GetCell(0, 0), Exception);

    grid->SetRowCount(1);
    EXPECT_EQ(Text(0, 0), QString());
    EXPECT_FALSE(grid->GetCell(0, 0).HasFont());
}

TEST_F(MiniColorGridTest, AColumnGrowsToATextItsWidthCutsByALittleAndNoFurther)
{
    const QString date = QStringLiteral("30 Dec 2026");
    const int dateWidth = grid->fontMetrics().horizontalAdvance(date);
    // With a date 100 pixels wide the columns get 80. The date then needs 1.25 times its column,
    // while the text repeated three times needs 3.75 times, which is past the limit for widening.
    const int given = dateWidth * 4 / 5;
    for (int col = 0; col < 3; ++col)
        grid->SetColWidth(col, given);
    grid->SetRowCount(2);
    grid->GetCell(0, 0).SetText(date);
    grid->GetCell(1, 0).SetText(date.repeated(3));
    grid->GetCell(2, 0).SetText(date);
    EXPECT_GE(grid->columnWidth(0), dateWidth) << "the date shows whole";
    EXPECT_LE(grid->columnWidth(0), given * TZVCustomMiniColorGrid::kMostWidening);
    EXPECT_EQ(grid->columnWidth(1), given) << "a text far wider than its column stays cut";
    EXPECT_EQ(grid->columnWidth(2), given) << "the last column ends at the panel's edge";

    // Widening lasts while the grid has content: a shorter text in another row does not undo it,
    // but ClearGrid brings back the width set with SetColWidth.
    grid->GetCell(0, 1).SetText(QStringLiteral("1"));
    EXPECT_GE(grid->columnWidth(0), dateWidth) << "a shorter text narrows nothing";
    grid->ClearGrid();
    EXPECT_EQ(grid->columnWidth(0), given) << "an empty grid has its columns' own widths";
}

TEST_F(MiniColorGridTest, CellsCarryFontColourAlignmentAndPicture)
{
    grid->SetImages({QIcon(QPixmap(16, 16)), QIcon(QPixmap(16, 16))});
    Fill(2);
    TZVCell& cell = grid->GetCell(1, 0);
    EXPECT_FALSE(cell.HasFont());
    EXPECT_EQ(cell.GetFont(), grid->font()); // made from the grid's font on first use
    QFont bold = cell.GetFont();
    bold.setBold(true);
    cell.SetFont(bold);
    cell.SetFontColor(Qt::red);
    // Two pictures are set, so index 5 is out of range; the cell then has no decoration, and
    // nothing is thrown.
    cell.SetImageIndex(5); // no such picture
    grid->GetCol(1).Alignment = TColAlignment::Center;
    grid->SetColWidth(1, 85);

    const QModelIndex index = grid->model()->index(0, 1);
    EXPECT_TRUE(index.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(index.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(index.data(Qt::DecorationRole).isValid());
    EXPECT_EQ(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(grid->columnWidth(1), 85);
    for (const int narrow : {1, 0}) {
        grid->SetColWidth(2, narrow);
        EXPECT_EQ(grid->columnWidth(2), narrow) << "narrower than a header section's usual minimum";
    }
    EXPECT_THROW(grid->GetCol(3), Exception);
    // Column 3 is one past the last of three, and in the next line row 2 is one past the last of
    // two.
    EXPECT_THROW(grid->GetCell(3, 0), Exception);
    EXPECT_THROW(grid->GetCell(0, 2), Exception);
}

TEST_F(MiniColorGridTest, DrawHandlerMayReplaceTheDefaultDrawing)
{
    Fill(2);
    grid->GetCell(0, 0).SetColor(Qt::green);
    grid->GetCell(0, 1).SetColor(Qt::green);
    grid->SetColWidth(0, 50);
    grid->SetOnDrawCell([](QPainter& painter, int col, int row, const QRect& rect, QStyle::State, bool& defaultDraw) {
        if (col == 0 && row == 1) {
            painter.fillRect(rect, Qt::magenta);
            // Clearing the flag keeps the grid from painting its own green cell over the magenta.
            defaultDraw = false;
        }
    });
    const QImage image = grid->viewport()->grab().toImage();
    // Column 0 is 50 wide and rows are 16 high, so (25, 8) is the middle of row 0 and (25, 24) the
    // middle of row 1.
    EXPECT_EQ(image.pixelColor(25, 8), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(25, 24), QColor(Qt::magenta));
}

} // namespace
} // namespace qor
