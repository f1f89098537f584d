/*
 * Exercises the row side of the tree list without showing it: adding, deleting, finding, selecting
 * and marking rows. Each test starts from the six rows of the fixture, whose absolute indexes run
 * depth first as A 0, B 1, B1 2, B1a 3, B2 4, C 5; the numbers in the tests refer to this order
 * until a row is added or removed. Results are read back through the list's own methods and, in
 * many places, through the model and grid behind it, so that the two stay in step. GetCell takes
 * the column first and the row second.
 */
#include "Error.h"
#include "TreeListModel.h"
#include "TreeListTestSupport.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::AddRows;
using test::RowTexts;

// A B(B1(B1a), B2) C, all collapsed.
class TreeListRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.SetColCount(2);
        AddRows(tree, {"0:A", "0:B", "1:B1", "2:B1a", "1:B2", "0:C"});
    }

    TZVTreeList tree;
};

TEST_F(TreeListRowsTest, AbsoluteIndexesRunOverAllLevelsWhateverIsExpanded)
{
    EXPECT_EQ(RowTexts(tree), "A,B,B1,B1a,B2,C");
    EXPECT_EQ(tree.GetRowCount(), 6);
    tree.ExpandAll();
    EXPECT_EQ(RowTexts(tree), "A,B,B1,B1a,B2,C");
    // Row 1 is B; collapsing it hides B2 in the view, yet B2 keeps index 4.
    tree.GetGrid().collapse(tree.GetModel().IndexOf(*tree.GetRow(1)));
    EXPECT_EQ(tree.GetRow(4)->GetCell(0)->GetText(), "B2");
    EXPECT_EQ(tree.GetRow(4)->GetAbsoluteIndex(), 4);
}

TEST_F(TreeListRowsTest, AddRowAtLevelHangsUnderTheLastRowOfTheLevelAbove)
{
    struct Case {
        int index;
        const char* parent;
        int level;
    };
    const Case cases[] = {{0, nullptr, 0}, {2, "B", 1}, {3, "B1", 2}, {4, "B", 1}, {5, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const TZVTreeListRow* row = tree.GetRow(c.index);
        EXPECT_EQ(row->GetLevel(), c.level);
        if (c.parent)
            EXPECT_EQ(row->GetParent()->GetCell(0)->GetText(), c.parent);
        else
            EXPECT_EQ(row->GetParent(), nullptr);
    }
    // A new level-2 row goes under B2 now, the last level-1 row.
    tree.AddRowAtLevel(1, "C1");
    EXPECT_EQ(tree.AddRowAtLevel(2, "C1a")->GetParent()->GetCell(0)->GetText(), "C1");
    EXPECT_EQ(RowTexts(tree), "A,B,B1,B1a,B2,C,C1,C1a");
}

TEST_F(TreeListRowsTest, AddRowBelowAMissingLevelThrowsAndAddsNothing)
{
    // B1 and B2 are level-1 rows, but C came after them and has no children, so a level-2 row
    // finds no parent in the current branch.
    EXPECT_THROW(tree.AddRowAtLevel(2, "orphan"), Exception);
    TZVTreeList empty;
    EXPECT_THROW(empty.AddRow(1, false, "orphan"), Exception);
    EXPECT_EQ(tree.GetRowCount(), 6);
    EXPECT_EQ(empty.GetRowCount(), 0);
}

TEST_F(TreeListRowsTest, AddRowKeepsTheExpandedMarkAndAddRowGetNodeGivesTheModelNode)
{
    QModelIndex node;
    // Level 1 hangs the row under C, the last top-level row; node is filled in by the call and
    // must lead back to the same row.
    TZVTreeListRow* row = tree.AddRowGetNode(1, true, "C1", node);
    EXPECT_TRUE(row->GetExpanded());
    EXPECT_EQ(tree.GetModel().RowOf(node), row);
    EXPECT_EQ(node.data().toString(), "C1");
    EXPECT_EQ(node.parent().data().toString(), "C");
}

TEST_F(TreeListRowsTest, ChildRowsAppendUnderTheirRow)
{
    tree.GetRow(0)->AddChildRow("A1");
    EXPECT_EQ(RowTexts(tree), "A,A1,B,B1,B1a,B2,C");
    EXPECT_EQ(tree.GetModel().rowCount(tree.GetModel().IndexOf(*tree.GetRow(0))), 1);
}

TEST_F(TreeListRowsTest, DeleteRowTakesItsChildrenAlongAndRenumbers)
{
    // Index 2 is B1, which takes B1a with it; B2 moves from absolute index 4 to 2 and becomes the
    // first child of B.
    tree.DeleteRow(2);
    EXPECT_EQ(RowTexts(tree), "A,B,B2,C");
    EXPECT_EQ(tree.GetRow(2)->GetIndexInParent(), 0);
    EXPECT_EQ(tree.GetModel().index(0, 0, tree.GetModel().IndexOf(*tree.GetRow(1))).data().toString(), "B2");
    // With four rows left, -1 and 4 lie just outside the range 0 to 3 and change nothing.
    tree.DeleteRow(-1);
    tree.DeleteRow(4);
    EXPECT_EQ(tree.GetRowCount(), 4);
    tree.DeleteRow(1);
    EXPECT_EQ(RowTexts(tree), "A,C");
}

TEST_F(TreeListRowsTest, RowsAndCellsOutsideTheListAreNull)
{
    EXPECT_EQ(tree.GetRow(-1), nullptr);
    EXPECT_EQ(tree.GetRow(6), nullptr);
    EXPECT_EQ(tree.GetCell(-1, 0), nullptr);
    EXPECT_EQ(tree.GetCell(0, -1), nullptr);
    EXPECT_EQ(tree.GetCell(2, 0), nullptr);
    EXPECT_EQ(tree.GetRow(0)->GetCell(2), nullptr);
    ASSERT_NE(tree.GetCell(1, 5), nullptr);
    EXPECT_EQ(tree.GetColumn(2), nullptr);
}

TEST_F(TreeListRowsTest, WideningTheColumnsGivesEveryRowTheNewCells)
{
    tree.SetColCount(3);
    ASSERT_NE(tree.GetCell(2, 3), nullptr);
    EXPECT_EQ(tree.GetCell(0, 3)->GetText(), "B1a");
    EXPECT_EQ(tree.GetModel().columnCount(), 3);
}

TEST_F(TreeListRowsTest, FindRowMatchesTheWholeTextOfOneColumn)
{
    tree.GetCell(1, 3)->SetText("key");
    EXPECT_EQ(tree.FindRow(0, "B1a"), 3);
    EXPECT_EQ(tree.FindRow(1, "key"), 3);
    EXPECT_EQ(tree.FindRow(0, "key"), -1);
    EXPECT_EQ(tree.FindRow(0, "B1"), 2);
    EXPECT_EQ(tree.FindRow(0, "b1"), -1);
    EXPECT_EQ(tree.FindRow(5, "A"), -1);
}

TEST_F(TreeListRowsTest, SelectionByIndexIgnoresIndexesOutsideTheList)
{
    EXPECT_EQ(tree.GetSelectedIndex(), -1);
    tree.SetSelectedIndex(3);
    EXPECT_EQ(tree.GetSelectedIndex(), 3);
    // Selecting B1a opens its parent B1, since a row under a collapsed parent could not be seen.
    EXPECT_TRUE(tree.GetGrid().isExpanded(tree.GetModel().IndexOf(*tree.GetRow(2))));
    // -1 is ignored like 99: it does not clear the selection.
    tree.SetSelectedIndex(-1);
    tree.SetSelectedIndex(99);
    EXPECT_EQ(tree.GetSelectedIndex(), 3);
}

TEST_F(TreeListRowsTest, SelectFirstRowSkipsGroupRows)
{
    tree.GetRow(0)->SetIsGroup(true);
    tree.GetRow(1)->SetIsGroup(true);
    tree.SelectFirstRow();
    // A and B are groups, so the first plain row is B1, though it lies a level down under the
    // collapsed B.
    EXPECT_EQ(tree.GetSelectedIndex(), 2);
}

TEST_F(TreeListRowsTest, SelectFirstRowTakesTheFirstRowWhenAllAreGroups)
{
    for (int i = 0; i < tree.GetRowCount(); ++i)
        tree.GetRow(i)->SetIsGroup(true);
    // Starting from row 4 proves that the fallback to row 0 moves the selection.
    tree.SetSelectedIndex(4);
    tree.SelectFirstRow();
    EXPECT_EQ(tree.GetSelectedIndex(), 0);
}

TEST_F(TreeListRowsTest, ClearRemovesEveryRowAndTheSelection)
{
    tree.SetSelectedIndex(2);
    tree.Clear();
    EXPECT_EQ(tree.GetRowCount(), 0);
    EXPECT_EQ(tree.GetSelectedIndex(), -1);
    tree.SelectFirstRow();
    EXPECT_EQ(tree.GetSelectedIndex(), -1);
}

TEST_F(TreeListRowsTest, ExpandMarkedRowsExpandsOnlyMarkedRows)
{
    tree.GetRow(1)->SetExpanded(true);
    tree.GetRow(5)->SetExpanded(true);
    tree.ExpandMarkedRows();
    const auto expanded = [&](int row) { return tree.GetGrid().isExpanded(tree.GetModel().IndexOf(*tree.GetRow(row))); };
    EXPECT_TRUE(expanded(1));
    EXPECT_FALSE(expanded(2));
    EXPECT_FALSE(expanded(0));
}

TEST_F(TreeListRowsTest, HasChildrenShowsAnExpanderBeforeChildrenExist)
{
    const TreeListModel& model = tree.GetModel();
    EXPECT_FALSE(model.hasChildren(model.IndexOf(*tree.GetRow(0))));
    tree.GetRow(0)->SetHasChildren(true);
    EXPECT_TRUE(model.hasChildren(model.IndexOf(*tree.GetRow(0))));
    // The flag alone makes the view offer expansion; the row count stays 0 until a child is really
    // added.
    EXPECT_EQ(model.rowCount(model.IndexOf(*tree.GetRow(0))), 0);
}

TEST_F(TreeListRowsTest, DataAndTagStayWithTheRow)
{
    tree.GetRow(3)->SetData(QVariant(4711));
    tree.GetRow(3)->SetTag(7);
    // Removing A shifts B1a from index 3 to 2; its data must move with it, while B, now at 0,
    // still has the default tag.
    tree.DeleteRow(0);
    EXPECT_EQ(tree.GetRow(2)->GetData().toInt(), 4711);
    EXPECT_EQ(tree.GetRow(2)->GetTag(), 7);
    EXPECT_EQ(tree.GetRow(0)->GetTag(), 0);
    EXPECT_TRUE(tree.GetRow(0)->GetEnabled());
}

} // namespace
} // namespace qor
