/*
 * Checks when a list reports its selected row through the OnSelectRow callback. With the timer on,
 * a change of selection starts a 200 ms wait that the next change restarts, and a row equal to the
 * last one reported is not reported again. Begin and end of an update nest, and while one is open
 * reporting is held back. Time moves only through the manual timers, so the tests can stop one
 * millisecond before a deadline.
 */
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "TreeListTestSupport.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qor {
namespace {

using test::AddRows;

class SelectRowTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.SetColCount(2);
        AddRows(tree, {"0:a", "0:b", "0:c", "0:d"});
        // GetCell takes the column first and then the row, so rows 1 and 2 share the text "same"
        // in column 1. The key column test needs this pair.
        tree.GetCell(1, 1)->SetText("same");
        tree.GetCell(1, 2)->SetText("same");
        tree.SetOnSelectRow([this](int index) { reported << index; });
        tree.GetGrid().SetSelectRowTimer(true);
    }

    // Declared before the tree, so the manual timers are in place when the tree is built and
    // remain until it is gone.
    test::ManualTimers timers;
    TZVTreeList tree;
    QList<int> reported;
};

TEST_F(SelectRowTimerTest, ReportsOnce200MsAfterTheLastChange)
{
    tree.SetSelectedIndex(0);
    timers.Advance(150);
    tree.SetSelectedIndex(1);
    timers.Advance(150);
    tree.SetSelectedIndex(2);
    // The changes come at 0, 150 and 300 ms. This stops at 499, and the one further millisecond
    // completes 200 ms since the last change.
    timers.Advance(199);
    EXPECT_TRUE(reported.isEmpty());
    timers.Advance(1);
    EXPECT_EQ(reported, QList<int>{2});
    timers.Advance(1000);
    EXPECT_EQ(reported, QList<int>{2});
}

TEST_F(SelectRowTimerTest, ComingBackToTheReportedRowReportsNothing)
{
    tree.SetSelectedIndex(1);
    timers.Advance(200);
    tree.SetSelectedIndex(3);
    // Row 3 is replaced before its 200 ms are over, so when the timer fires the selection equals
    // the row last reported.
    tree.SetSelectedIndex(1);
    timers.Advance(200);
    EXPECT_EQ(reported, QList<int>{1});
}

TEST_F(SelectRowTimerTest, ResetLastSelectionReportsTheSameRowAgain)
{
    tree.SetSelectedIndex(1);
    timers.Advance(200);
    // Forgets the last reported row, so the same steps as in the test above now report row 1 a
    // second time.
    tree.GetGrid().ResetLastSelection();
    tree.SetSelectedIndex(3);
    tree.SetSelectedIndex(1);
    timers.Advance(200);
    EXPECT_EQ(reported, (QList<int>{1, 1}));
}

TEST_F(SelectRowTimerTest, NothingIsReportedWhileUpdating)
{
    tree.SetSelectedIndex(0);
    tree.BeginUpdate();
    tree.BeginUpdate();
    // Beginning an update also stops the wait already started for row 0, which is why that row is
    // never reported.
    EXPECT_EQ(timers.ActiveCount(), 0);
    tree.SetSelectedIndex(3);
    timers.Advance(1000);
    // Closes the inner level only, so reporting stays held back. The outermost EndUpdate then
    // starts a fresh wait of the full 200 ms.
    tree.EndUpdate();
    timers.Advance(1000);
    EXPECT_TRUE(reported.isEmpty());
    tree.EndUpdate();
    EXPECT_FALSE(tree.IsUpdating());
    timers.Advance(199);
    EXPECT_TRUE(reported.isEmpty());
    timers.Advance(1);
    EXPECT_EQ(reported, QList<int>{3});
}

TEST_F(SelectRowTimerTest, ExtraEndUpdatesDoNotUnbalanceTheCount)
{
    // An end without a begin must not take the count below zero: from -1, the next BeginUpdate
    // would only reach 0 and the list would not count as updating.
    tree.EndUpdate();
    tree.BeginUpdate();
    EXPECT_TRUE(tree.IsUpdating());
    tree.SetSelectedIndex(2);
    timers.Advance(500);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(SelectRowTimerTest, AnUpdateScopeLeftByAThrowRepaintsAndReportsAgain)
{
    const auto failedReload = [this] {
        TZVTreeListUpdate update(tree);
        tree.SetSelectedIndex(2);
        throw std::runtime_error("read failed");
    };
    // The throw skips any code after it, so the scope object's destructor has to end the update.
    EXPECT_THROW(failedReload(), std::runtime_error);
    EXPECT_FALSE(tree.IsUpdating());
    EXPECT_TRUE(tree.GetGrid().updatesEnabled());
    timers.Advance(200);
    EXPECT_EQ(reported, QList<int>{2});
}

TEST_F(SelectRowTimerTest, AnInnerUpdateScopeKeepsTheOuterUpdate)
{
    tree.BeginUpdate();
    {
        TZVTreeListUpdate inner(tree);
    }
    EXPECT_TRUE(tree.IsUpdating());
    EXPECT_FALSE(tree.GetGrid().updatesEnabled());
    tree.EndUpdate();
    EXPECT_TRUE(tree.GetGrid().updatesEnabled());
}

TEST_F(SelectRowTimerTest, WithAKeyColumnOnlyAChangedKeyIsReported)
{
    tree.GetGrid().SetKeyColumn(1);
    tree.SetSelectedIndex(1);
    timers.Advance(200);
    // Row 2 has the same key text as row 1 and counts as no change. Row 3 has no text set in that
    // column, so its key differs.
    tree.SetSelectedIndex(2);
    timers.Advance(200);
    tree.SetSelectedIndex(3);
    timers.Advance(200);
    EXPECT_EQ(reported, (QList<int>{1, 3}));
}

TEST_F(SelectRowTimerTest, WithoutTheTimerEveryChangeIsReportedAtOnce)
{
    tree.GetGrid().SetSelectRowTimer(false);
    tree.SetSelectedIndex(1);
    tree.SetSelectedIndex(2);
    EXPECT_EQ(reported, (QList<int>{1, 2}));
    EXPECT_EQ(timers.ActiveCount(), 0);
}

TEST_F(SelectRowTimerTest, ClearingTheListReportsThatNoRowIsSelected)
{
    tree.SetSelectedIndex(1);
    timers.Advance(200);
    // Clearing counts as a change of selection and is reported as index -1, so callbacks must not
    // use the index without checking it.
    tree.Clear();
    timers.Advance(200);
    EXPECT_EQ(reported, (QList<int>{1, -1}));
}

} // namespace
} // namespace qor
