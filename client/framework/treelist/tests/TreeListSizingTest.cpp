/*
 * Measures what a shown tree list makes of its contents: the width of the first column, the common
 * row height and the tool tips of texts that are cut. Many expectations come from the grid's own
 * size hints and metrics, so that they depend less on style and font. The rectangles need a
 * laid-out widget, which is why the tests show the list and deliver posted events before
 * measuring. Where an expectation could be met trivially, an ASSERT first confirms that the set-up
 * really creates the tight situation.
 */
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QStyle>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Two ways to add the rows: between BeginUpdate and EndUpdate, where the result is expected as
// soon as EndUpdate returns, or singly, where it is expected once posted events are delivered.
enum class Filling { InAnUpdate, OutsideAnUpdate };

class FirstColumnWidthTest : public ::testing::TestWithParam<Filling> {
protected:
    void SetUp() override
    {
        // 40 pixels is too narrow for the indented date; the list is shown empty first, so the
        // rows arrive in a view that is already laid out.
        tree.SetColumns({{QStringLiteral("Date"), 40}, {QStringLiteral("Text"), 100}});
        tree.SetOptions(tgoChecked);
        tree.resize(600, 300);
        tree.show();
        QCoreApplication::sendPostedEvents();
    }

    // A heading with a long caption over a dated row one level down.
    TZVTreeListRow& Fill()
    {
        if (GetParam() == Filling::InAnUpdate)
            tree.BeginUpdate();
        TZVTreeListRow* heading = tree.AddRowAtLevel(0, QString(60, u'W'));
        heading->SetIsGroup(true);
        TZVTreeListRow* dated = tree.AddRowAtLevel(1, QStringLiteral("31.12.2026 23:59"));
        if (GetParam() == Filling::InAnUpdate)
            tree.EndUpdate();
        else
            QCoreApplication::sendPostedEvents();
        return *dated;
    }

    QModelIndex FirstCell(const TZVTreeListRow& row) const { return tree.GetModel().IndexOf(row); }

    TZVTreeList tree;
};

TEST_P(FirstColumnWidthTest, TheDateBesideTheIndentationAndCheckBoxIsShownWhole)
{
    const TZVTreeListRow& dated = Fill();
    TZVCustomcxTreeList& grid = tree.GetGrid();
    grid.expandAll();
    const QModelIndex cell = FirstCell(dated);
    ASSERT_EQ(cell.data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "the row has a check box";
    const int needed = grid.sizeHintForIndex(cell).width();
    // A level-1 cell starts after two indentations: at 20 pixels each, say, a 40 pixel column
    // would leave 0 for box and date.
    ASSERT_GT(needed, 40 - 2 * grid.indentation()) << "the given width cuts the date";
    EXPECT_GE(grid.visualRect(cell).width(), needed) << "check box and date beside two indentations";
    EXPECT_LT(tree.GetColumn(0)->GetWidth(), grid.fontMetrics().horizontalAdvance(QString(60, u'W')))
        << "a heading runs across the row and leaves the width alone";
}

TEST_P(FirstColumnWidthTest, AWiderOrAnAutoWidthFirstColumnKeepsItsWidth)
{
    const struct {
        const char* what;
        int width;
        bool autoWidth;
    } cases[] = {{"wider than its cells", 400, false}, {"auto width", 40, true}};
    for (const auto& each : cases) {
        tree.Clear();
        tree.GetColumn(0)->SetWidth(each.width);
        tree.GetColumn(0)->SetAutoWidth(each.autoWidth);
        // Read after both setters, because the comparison is with the width before filling, which
        // auto width may have made different from 40.
        const int given = tree.GetColumn(0)->GetWidth();
        Fill();
        EXPECT_EQ(tree.GetColumn(0)->GetWidth(), given) << each.what;
    }
}

// Runs both tests once per way of filling; the returned name becomes part of the test name, so it
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fillings, FirstColumnWidthTest, ::testing::Values(Filling::InAnUpdate, Filling::OutsideAnUpdate),
                         [](const ::testing::TestParamInfo<Filling>& info) {
                             return info.param == Filling::InAnUpdate ? "InAnUpdate" : "OutsideAnUpdate";
                         });

QIcon Picture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

// Gives 0 for a row under a collapsed parent, so callers with nested rows expand them first.
int RowHeight(const TZVTreeList& tree, int row)
{
    return tree.GetGrid().visualRect(tree.GetModel().IndexOf(*tree.GetRow(row))).height();
}

TEST(TreeListRowHeightTest, APictureInALaterRowGivesEveryRowItsHeight)
{
    TZVTreeList tree;
    tree.SetColumns({{QStringLiteral("Date"), 100}, {QStringLiteral("Order"), 60}});
    tree.GetGrid().setIconSize(QSize(32, 32));
    tree.GetColumn(1)->SetImages({Picture(32)});
    tree.AddRowAtLevel(0, QStringLiteral("without a picture"));
    tree.AddRowAtLevel(0, QStringLiteral("with one"))->GetCell(1)->SetImageIndex(0);
    tree.resize(400, 300);
    tree.show();
    QCoreApplication::sendPostedEvents();
    // With uniform heights Qt takes the height from the first row and applies it to all, and here
    // that row has no picture; the later one must count all the same.
    ASSERT_TRUE(tree.GetGrid().uniformRowHeights());
    EXPECT_GE(RowHeight(tree, 0), 32);
    EXPECT_EQ(RowHeight(tree, 1), RowHeight(tree, 0));
}

TEST(TreeListRowHeightTest, CheckBoxesBelowAGroupRowHaveTheirHeight)
{
    TZVTreeList tree;
    QFont small = tree.font();
    // A 4 pixel font makes the text line lower than the check box, so the box decides the height
    // of row 1, and the group row above must match it.
    small.setPixelSize(4);
    tree.setFont(small);
    tree.SetOptions(tgoChecked);
    tree.AddRowAtLevel(0, QStringLiteral("Current"))->SetIsGroup(true);
    tree.AddRowAtLevel(1, QStringLiteral("checked"))->SetChecked(true);
    tree.resize(400, 300);
    tree.show();
    tree.GetGrid().expandAll();
    QCoreApplication::sendPostedEvents();
    const int box = tree.GetGrid().style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &tree.GetGrid());
    ASSERT_GT(box, QFontMetrics(small).height()) << "the box is higher than a line";
    EXPECT_GE(RowHeight(tree, 1), box);
    EXPECT_EQ(RowHeight(tree, 0), RowHeight(tree, 1));
}

TEST(TreeListRowHeightTest, RowsAreAtLeastTheMinimumHeightUnlessTheirPicturesNeedMore)
{
    constexpr int kMinimum = 37;
    // Pictures of 16 and 32 pixels leave the row at or below 37 and it ends up at 37; 48 pixels
    // already exceed it, so the row keeps its own height.
    const struct {
        int pictureSize;
        bool pictureNeedsMore;
    } cases[] = {{16, false}, {32, false}, {48, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictureSize) + " px pictures");
        TZVTreeList tree;
        tree.SetColumns({{QStringLiteral("Date"), 100}, {QStringLiteral("Symbol"), 60}});
        tree.GetGrid().setIconSize(QSize(c.pictureSize, c.pictureSize));
        tree.GetColumn(1)->SetImages({Picture(c.pictureSize)});
        tree.AddRowAtLevel(0, QStringLiteral("without a picture"));
        tree.AddRowAtLevel(0, QStringLiteral("with one"))->GetCell(1)->SetImageIndex(0);
        tree.resize(400, 300);
        tree.show();
        QCoreApplication::sendPostedEvents();
        const int ownHeight = RowHeight(tree, 0);
        ASSERT_EQ(ownHeight > kMinimum, c.pictureNeedsMore) << ownHeight;
        tree.SetMinimumRowHeight(kMinimum);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(RowHeight(tree, 0), c.pictureNeedsMore ? ownHeight : kMinimum);
        EXPECT_EQ(RowHeight(tree, 1), RowHeight(tree, 0));
    }
}

// A cell or a caption too narrow for its text shows it whole as its tool tip; one shown whole has
// none, and a cell with a tool tip of its own keeps that.
TEST(TreeListHintTest, ACutCellOrCaptionShowsItsWholeTextAsItsToolTip)
{
    const QString longCaption = QStringLiteral("Mother's milk substitute");
    const QString longText = QStringLiteral("Porridge twice a day, tolerated well");
    TZVTreeList tree;
    tree.SetColumns({{QStringLiteral("Date"), 100}, {longCaption, 30}, {QStringLiteral("Comment"), 60}});
    TZVTreeListRow* row = tree.AddRowAtLevel(0, QStringLiteral("1 Jan"));
    row->GetCell(1)->SetText(QStringLiteral("X"));
    row->GetCell(2)->SetText(longText);
    tree.resize(400, 300);
    tree.show();
    QCoreApplication::sendPostedEvents();
    TZVCustomcxTreeList& grid = tree.GetGrid();
    QHeaderView& header = *grid.header();
    const auto cell = [&](int column) { return grid.visualRect(tree.GetModel().IndexOf(*row, column)).center(); };
    // Centre of a caption in header viewport coordinates: a section starting at 100 with width 30
    // gives x = 115.
    const auto caption = [&](int column) {
        return QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2);
    };
    // An empty tip stands for no tool tip. The X under the long caption shows that cell and
    // caption are judged separately, though they share a width.
    const struct {
        const char* name;
        QWidget* over;
        QPoint point;
        QString tip;
    } cases[] = {
        {"a cut text", grid.viewport(), cell(2), longText},
        {"a whole text", grid.viewport(), cell(0), QString()},
        {"a whole mark under a cut caption", grid.viewport(), cell(1), QString()},
        {"a cut caption", header.viewport(), caption(1), longCaption},
        {"a whole caption", header.viewport(), caption(0), QString()},
    };
    // The loop variable shares its name with the namespace, but a name before :: is looked up
    // among namespaces and types, so test::ToolTipAt still resolves.
    for (const auto& test : cases)
        EXPECT_EQ(test::ToolTipAt(*test.over, test.point), test.tip) << test.name;
}

} // namespace
} // namespace qor
