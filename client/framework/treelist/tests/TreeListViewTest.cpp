/*
 * Drives a shown tree list the way a user and a program do, and checks that the columns, the
 * header, the grid and the handlers agree. Column settings are made on the column objects and read
 * back from the header, or the other way round, while clicks, keys and menu events are sent to the
 * grid or its viewport and must end up in the handlers set on the list. Layout work may be
 * deferred, so tests that change cells or the size outside an update deliver posted events before
 * they measure.
 */
#include "QtPrinters.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "TreeListTestSupport.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::AddRows;

class TreeListViewTest : public ::testing::Test {
protected:
    // Absolute indexes are A 0, A1 1 and B 2; A1 does not appear until A is expanded.
    void SetUp() override
    {
        tree.SetColCount(4);
        AddRows(tree, {"0:A", "1:A1", "0:B"});
        tree.resize(600, 300);
        tree.show();
        QCoreApplication::sendPostedEvents();
    }

    // Reads the header and not the column object, so a test can tell whether the two agree; a
    // hidden section counts as 0.
    int HeaderWidth(int column) const { return tree.GetGrid().header()->sectionSize(column); }
    int ViewportWidth() const { return tree.GetGrid().viewport()->width(); }

    TZVTreeList tree;
};

TEST_F(TreeListViewTest, ColumnWidthAndVisibilityGoToTheHeader)
{
    tree.GetColumn(1)->SetWidth(77);
    tree.GetColumn(2)->SetVisible(false);
    EXPECT_EQ(HeaderWidth(1), 77);
    EXPECT_TRUE(tree.GetGrid().header()->isSectionHidden(2));
    // The reverse direction: a section resized in the header shows up in the column object.
    tree.GetGrid().header()->resizeSection(3, 55);
    EXPECT_EQ(tree.GetColumn(3)->GetWidth(), 55);
    tree.SetColCount(5);
    EXPECT_EQ(HeaderWidth(1), 77);
    EXPECT_EQ(HeaderWidth(3), 55);
    EXPECT_TRUE(tree.GetGrid().header()->isSectionHidden(2));
}

TEST_F(TreeListViewTest, AColumnNeverGetsNarrowerThanItsMinimumWidth)
{
    TZVTreeListColumn& column = *tree.GetColumn(1);
    // The width is set first, so it is the minimum arriving later that has to lift 20 to 50.
    column.SetWidth(20);
    column.SetMinWidth(50);
    EXPECT_EQ(HeaderWidth(1), 50) << "a narrower column widens";
    column.SetWidth(30);
    EXPECT_EQ(column.GetWidth(), 50);
    tree.GetGrid().header()->resizeSection(1, 12);
    EXPECT_EQ(column.GetWidth(), 50) << "dragged by the user";
    EXPECT_EQ(HeaderWidth(1), 50);
    tree.FitColumnToContent(1);
    EXPECT_EQ(HeaderWidth(1), 50) << "empty cells and no caption";
    // Column 0 takes the whole viewport, which leaves column 1 nothing to share; the minimum holds
    // even then.
    tree.GetColumn(0)->SetWidth(ViewportWidth());
    column.SetAutoWidth(true);
    tree.FitColumns();
    EXPECT_EQ(HeaderWidth(1), 50) << "no free width left";
    column.SetWidth(90);
    EXPECT_EQ(HeaderWidth(1), 90);
}

TEST_F(TreeListViewTest, RowsWithoutAFontOfTheirOwnFollowTheListsFont)
{
    QFont own = tree.font();
    own.setItalic(true);
    // Row 0 gets a font of the old size before the list's font grows by 6 points, so the two rows
    // must now differ in size.
    tree.GetRow(0)->SetFont(own);
    QFont larger = tree.font();
    larger.setPointSize(larger.pointSize() + 6);
    tree.setFont(larger);
    EXPECT_EQ(tree.GetRow(1)->GetFont().pointSize(), larger.pointSize());
    EXPECT_EQ(tree.GetRow(0)->GetFont().pointSize(), own.pointSize());
}

TEST_F(TreeListViewTest, FitColumnsSharesTheFreeWidthAmongVisibleAutoWidthColumns)
{
    tree.GetColumn(0)->SetWidth(100);
    tree.GetColumn(1)->SetAutoWidth(true);
    tree.GetColumn(2)->SetAutoWidth(true);
    tree.GetColumn(3)->SetWidth(50);
    tree.FitColumns();
    // 100 and 50 are fixed. Dividing rounds down and the last column takes the remainder: a free
    // width of 447 gives 223 and 224, so no pixel is lost.
    const int free = ViewportWidth() - 150;
    EXPECT_EQ(HeaderWidth(1), free / 2);
    EXPECT_EQ(HeaderWidth(2), free - free / 2);
    EXPECT_EQ(HeaderWidth(0) + HeaderWidth(1) + HeaderWidth(2) + HeaderWidth(3), ViewportWidth());
}

TEST_F(TreeListViewTest, AnAutoWidthColumnWithoutFreeWidthKeepsItsCaptionWhole)
{
    // With no width to share out, the auto-width column falls back to the size hint of its header
    // section instead of shrinking to nothing.
    tree.GetColumn(0)->SetWidth(ViewportWidth());
    tree.GetColumn(1)->SetCaption(QStringLiteral("PatientName"));
    tree.GetColumn(1)->SetAutoWidth(true);
    tree.FitColumns();
    const int caption = tree.GetGrid().header()->sectionSizeHint(1);
    EXPECT_GT(caption, tree.GetGrid().header()->minimumSectionSize());
    EXPECT_EQ(HeaderWidth(1), caption);
}

TEST(TreeListFirstShowTest, AnAutoWidthColumnFillsTheWidthOnTheFirstShow)
{
    QWidget page;
    // The page owns the list as its child. No call to FitColumns follows, so the first show alone
    // has to stretch column 1.
    auto* list = new TZVTreeList(&page);
    list->SetColumns({{QStringLiteral("Id"), 100}, {QStringLiteral("Name"), 50}});
    list->GetColumn(1)->SetAutoWidth(true);
    page.resize(700, 300);
    list->setGeometry(0, 0, 700, 300);
    page.show();
    QCoreApplication::sendPostedEvents();
    const int viewport = list->GetGrid().viewport()->width();
    ASSERT_GT(viewport, 600);
    EXPECT_EQ(list->GetColumn(0)->GetWidth() + list->GetColumn(1)->GetWidth(), viewport);
}

TEST_F(TreeListViewTest, FitColumnsLeavesHiddenColumnsOut)
{
    tree.GetColumn(0)->SetWidth(100);
    tree.GetColumn(1)->SetAutoWidth(true);
    tree.GetColumn(2)->SetAutoWidth(true);
    // Column 2 has auto width as well, but hidden it claims no share: column 1 gets all that
    // column 0 leaves.
    tree.GetColumn(2)->SetVisible(false);
    tree.GetColumn(3)->SetVisible(false);
    tree.FitColumns();
    EXPECT_EQ(tree.GetColumn(1)->GetWidth(), ViewportWidth() - 100);
}

TEST_F(TreeListViewTest, FitColumnToContentCountsCollapsedRowsAndTheCaptionButNoSpannedGroup)
{
    const QString child = QStringLiteral("a child under a collapsed row");
    const QString caption = QStringLiteral("a caption wider than its cells");
    tree.GetRow(1)->GetCell(0)->SetText(child);
    TZVTreeListRow& group = *tree.GetRow(2);
    group.SetIsGroup(true);
    group.GetCell(0)->SetText(QString(120, u'W'));
    tree.GetColumn(1)->SetCaption(caption);
    tree.GetGrid().collapseAll();
    tree.FitColumnToContent(0);
    tree.FitColumnToContent(1);
    const QFontMetrics metrics(tree.GetGrid().font());
    // The child is one level down, so its text starts after two indentations. The 120 W of the
    // group run across the row and must not widen column 0.
    EXPECT_GE(HeaderWidth(0), 2 * tree.GetGrid().indentation() + metrics.horizontalAdvance(child));
    EXPECT_LT(HeaderWidth(0), metrics.horizontalAdvance(group.GetCell(0)->GetText()));
    EXPECT_GE(HeaderWidth(1), metrics.horizontalAdvance(caption));
}

TEST_F(TreeListViewTest, AColumnThatWidensToItsContentFollowsNewCellsButNeverNarrows)
{
    const QString date = QStringLiteral("30 September 2026");
    tree.GetColumn(1)->SetWidth(20);
    tree.GetColumn(2)->SetWidth(20);
    tree.GetColumn(1)->SetWidensToContent(true);
    const int following = HeaderWidth(0);
    const int unmarked = HeaderWidth(2);

    // No posted events are delivered after EndUpdate here, so it has to widen the column before it
    // returns.
    tree.BeginUpdate();
    tree.GetRow(0)->GetCell(1)->SetText(date);
    tree.GetRow(0)->GetCell(2)->SetText(date);
    tree.EndUpdate();

    const QFontMetrics metrics(tree.GetGrid().font());
    EXPECT_GE(HeaderWidth(1), metrics.horizontalAdvance(date)) << "filled while updating";
    EXPECT_EQ(HeaderWidth(2), unmarked) << "a column without the mark keeps its width";
    EXPECT_EQ(HeaderWidth(0), following) << "the first column's cells did not change";

    const QString later = date + QStringLiteral(" 12:00");
    tree.GetRow(2)->GetCell(1)->SetText(later);
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(HeaderWidth(1), metrics.horizontalAdvance(later)) << "changed outside an update";

    const int widest = HeaderWidth(1);
    tree.GetRow(2)->GetCell(1)->SetText(QStringLiteral("1"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(HeaderWidth(1), widest);
}

TEST_F(TreeListViewTest, AnAutoWidthColumnGivesBackWhatAColumnWideningToItsContentTakes)
{
    tree.GetColumn(0)->SetWidth(100);
    tree.GetColumn(1)->SetWidth(30);
    tree.GetColumn(1)->SetWidensToContent(true);
    tree.GetColumn(2)->SetAutoWidth(true);
    tree.GetColumn(3)->SetWidth(50);
    tree.FitColumns();

    // Column 1 outgrows its 30 pixels and column 2 gives up just as much, which keeps the sum at
    // the viewport width.
    tree.GetRow(0)->GetCell(1)->SetText(QStringLiteral("30 September 2026 12:00"));
    QCoreApplication::sendPostedEvents();

    EXPECT_GT(HeaderWidth(1), 30);
    EXPECT_EQ(HeaderWidth(0) + HeaderWidth(1) + HeaderWidth(2) + HeaderWidth(3), ViewportWidth()) << "no sideways scroll";
}

TEST_F(TreeListViewTest, AHeadingGroupRowRunsAcrossTheColumnsAndAGroupWithCellsKeepsThem)
{
    TZVCustomcxTreeList& grid = tree.GetGrid();
    // isFirstColumnSpanned takes a row within a parent, not an absolute index: A is row 0 at the
    // top, A1 is row 0 under A, and B is row 1 at the top.
    const QModelIndex underA = grid.model()->index(0, 0);
    TZVTreeListRow& heading = *tree.GetRow(0);
    TZVTreeListRow& withCells = *tree.GetRow(1);
    TZVTreeListRow& later = *tree.GetRow(2);

    heading.SetIsGroup(true);
    withCells.GetCell(2)->SetText(QStringLiteral("12"));
    withCells.SetIsGroup(true);
    // Filled while B is still a plain row, so turning it into a group later has to look at the
    // cells it already has.
    later.GetCell(3)->SetImageIndex(0);

    EXPECT_TRUE(grid.isFirstColumnSpanned(0, {})) << "heading";
    EXPECT_FALSE(grid.isFirstColumnSpanned(0, underA)) << "group with a cell of its own";
    EXPECT_FALSE(grid.isFirstColumnSpanned(1, {})) << "plain row";

    later.SetIsGroup(true);
    EXPECT_FALSE(grid.isFirstColumnSpanned(1, {})) << "group with a picture";
    later.GetCell(3)->SetImageIndex(-1);
    EXPECT_TRUE(grid.isFirstColumnSpanned(1, {})) << "picture removed";
    later.GetCell(1)->SetText(QStringLiteral("3"));
    EXPECT_FALSE(grid.isFirstColumnSpanned(1, {})) << "text filled in later";
}

TEST_F(TreeListViewTest, TheContextMenuOfTheRowsOrTheKeyboardRunsTheHandler)
{
    int popups = 0;
    tree.SetOnContextPopup([&popups] { ++popups; });
    // The mouse event goes to the viewport and the keyboard event to the grid itself, as Qt
    // delivers them; both must reach the one handler.
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QCoreApplication::sendEvent(tree.GetGrid().viewport(), &mouse);
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
    QCoreApplication::sendEvent(&tree.GetGrid(), &keyboard);
    EXPECT_EQ(popups, 2);
}

TEST_F(TreeListViewTest, ResizingRefitsAutoWidthColumns)
{
    tree.GetColumn(0)->SetWidth(100);
    tree.GetColumn(1)->SetVisible(false);
    tree.GetColumn(2)->SetVisible(false);
    tree.GetColumn(3)->SetAutoWidth(true);
    tree.resize(400, 300);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(tree.GetColumn(3)->GetWidth(), ViewportWidth() - 100);
}

int RedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The limits let darker and slightly blended reds count: 200, 40, 40 does, while a
            // pale 255, 128, 128 does not. The comparison adds 1 or 0.
            count += pixel.red() > 120 && pixel.green() < 60 && pixel.blue() < 60;
        }
    }
    return count;
}

TEST_F(TreeListViewTest, CheckMarksTakeTheCheckMarkColour)
{
    tree.SetOptions(tgoChecked);
    tree.GetRow(2)->SetChecked(true);
    const auto shownRed = [this] {
        QCoreApplication::sendPostedEvents();
        return RedPixels(tree.GetGrid().viewport()->grab().toImage());
    };
    EXPECT_EQ(shownRed(), 0) << "the style's own mark";
    TZVTreeListColors colors = tree.GetColors();
    colors.checkMark = QColor(Qt::red);
    tree.SetColors(colors);
    EXPECT_GT(shownRed(), 4);
    tree.GetRow(2)->SetChecked(false);
    EXPECT_EQ(shownRed(), 0) << "an unchecked box has no mark";
}

TEST_F(TreeListViewTest, AClickOnACheckBoxReportsTheRowAfterItsMarkFlipped)
{
    tree.SetOptions(tgoChecked);
    tree.SetOnCanCheck([](TZVTreeListRow& row, bool& allow) { allow = row.GetAbsoluteIndex() != 0; });
    QList<std::pair<int, int>> reports;
    tree.SetOnChecked([&](TZVTreeListRow& row) { reports.append({row.GetAbsoluteIndex(), tree.GetCheckedCount()}); });
    // Row 0 refuses clicks. Checking B reports row 2 with a count of 1; the click on A is refused;
    // the code then checks A, making 2; the second click on B clears it, which reports row 2 with
    // a count of 1 again.
    test::MouseClickCheckBox(tree, *tree.GetRow(2));
    ASSERT_TRUE(tree.GetRow(2)->GetChecked()) << "the click reached the box";
    test::MouseClickCheckBox(tree, *tree.GetRow(0));
    EXPECT_FALSE(tree.GetRow(0)->GetChecked());
    tree.GetRow(0)->SetChecked(true);
    test::MouseClickCheckBox(tree, *tree.GetRow(2));
    EXPECT_EQ(reports, (QList<std::pair<int, int>>{{2, 1}, {2, 1}}))
        << "a refused click and a mark set by code are not reported; the count is the one after the flip";
}

TEST_F(TreeListViewTest, CopyAndPasteKeysRunTheHandlers)
{
    int copies = 0;
    int pastes = 0;
    tree.SetOnCopy([&] { ++copies; });
    tree.SetOnPaste([&] { ++pastes; });
    QTest::keyClick(&tree.GetGrid(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&tree.GetGrid(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&tree.GetGrid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(pastes, 2);
}

TEST_F(TreeListViewTest, KeyDownCanSwallowAKey)
{
    tree.SetSelectedIndex(0);
    QList<int> downs;
    QList<int> ups;
    // The handler gets the key by reference; setting it to 0 stops the grid from acting on it. The
    // key-up report still comes.
    tree.SetOnKeyDown([&](int& key, Qt::KeyboardModifiers) {
        downs << key;
        if (key == Qt::Key_Down)
            key = 0;
    });
    tree.SetOnKeyUp([&](int& key, Qt::KeyboardModifiers) { ups << key; });
    QTest::keyClick(&tree.GetGrid(), Qt::Key_Down);
    EXPECT_EQ(tree.GetSelectedIndex(), 0);
    tree.SetOnKeyDown(nullptr);
    QTest::keyClick(&tree.GetGrid(), Qt::Key_Down);
    // Without the handler, Down moves from A to B, index 2, as A1 is hidden under the collapsed A.
    EXPECT_EQ(tree.GetSelectedIndex(), 2);
    EXPECT_EQ(downs, QList<int>{Qt::Key_Down});
    EXPECT_EQ(ups, (QList<int>{Qt::Key_Down, Qt::Key_Down}));
}

TEST_F(TreeListViewTest, DoubleClickOnARowReportsThatRow)
{
    int clicks = 0;
    QList<int> rows;
    tree.SetOnDblClick([&] { ++clicks; });
    tree.SetOnRowDblClick([&](TZVTreeListRow& row) { rows << row.GetAbsoluteIndex(); });
    const QRect bRect = tree.GetGrid().visualRect(tree.GetModel().IndexOf(*tree.GetRow(2)));
    QTest::mouseDClick(tree.GetGrid().viewport(), Qt::LeftButton, {}, bRect.center());
    // A point below the last row: the general handler runs, the row handler does not.
    QTest::mouseDClick(tree.GetGrid().viewport(), Qt::LeftButton, {}, QPoint(5, 290));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(rows, QList<int>{2});
}

TEST_F(TreeListViewTest, ExpandingAsksTheHandlerWhichMayLoadChildrenOrRefuse)
{
    tree.GetRow(2)->SetHasChildren(true);
    tree.SetOnExpanding([](TZVTreeListRow& row, bool& allow) {
        if (row.GetCell(0)->GetText() == "B")
            row.AddChildRow("B1");
        else
            allow = false;
    });
    // Both indexes are for top-level rows, so the row B1 that expanding adds under B leaves them
    // valid.
    const QModelIndex a = tree.GetModel().IndexOf(*tree.GetRow(0));
    const QModelIndex b = tree.GetModel().IndexOf(*tree.GetRow(2));
    // B has no children yet, but its flag makes it expandable; the handler adds B1 while the grid
    // is opening it. A has a child and stays closed because the handler says no.
    tree.GetGrid().expand(b);
    tree.GetGrid().expand(a);
    EXPECT_TRUE(tree.GetGrid().isExpanded(b));
    EXPECT_FALSE(tree.GetGrid().isExpanded(a));
    EXPECT_EQ(test::RowTexts(tree), "A,A1,B,B1");
}

TEST_F(TreeListViewTest, BandingFollowsTheColoursSwitch)
{
    TZVTreeListColors colors;
    colors.bandedRows = true;
    colors.bandRow = QColor(240, 240, 200);
    // Qt paints alternating rows with the AlternateBase role, so the band colour has to reach the
    // grid's palette as well as the switch.
    tree.SetColors(colors);
    EXPECT_TRUE(tree.GetGrid().alternatingRowColors());
    EXPECT_EQ(tree.GetGrid().palette().color(QPalette::AlternateBase), QColor(240, 240, 200));
    colors.bandedRows = false;
    tree.SetColors(colors);
    EXPECT_FALSE(tree.GetGrid().alternatingRowColors());
}

} // namespace
} // namespace qor
