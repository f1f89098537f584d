/*
 * Tests how TZVDynamicMiniModuleGrid shares the height of a mini frame among groups and stacks
 * them. AllotRows first works out how many rows each group may show; a TZVGridItem is then filled,
 * given that number with SetShownRows and handed to AddItem, which places it below the ones
 * before. The manager itself stays invisible, and its items become children of the widget set with
 * SetItemsParent. Other tests cover who frees the items and where double clicks go.
 */
#include "DynamicMiniModuleGrid.h"

#include "Error.h"
#include "ZVMiniStringGrid.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

struct AllotCase {
    QList<int> counts;
    int height;
    QList<int> allot;
};

// AllotRows is called on the class, so these cases need no widgets.
class AllotRowsTest : public ::testing::TestWithParam<AllotCase> {};

TEST_P(AllotRowsTest, DealsTheLinesLeftAfterTheCaptionsOnePerGroupAndPass)
{
    EXPECT_EQ(TZVDynamicMiniModuleGrid::AllotRows(GetParam().counts, GetParam().height), GetParam().allot);
}

// In the first case 96 / 16 gives 6 lines, and 2 captions leave 4. The first pass deals one row to
// each group, the second and third reach group one alone, since the other is full: 3 and 1. In {1,
// 5, 2} at 128, 8 lines less 3 captions leave 5: one each, then one more for the second and third
// group.
INSTANTIATE_TEST_SUITE_P(Cases, AllotRowsTest,
                         ::testing::Values(AllotCase{{10, 1}, 96, {3, 1}}, // 6 lines, 2 captions
                                           AllotCase{{2, 1}, 400, {2, 1}}, // capped at the rows there are
                                           AllotCase{{5, 3}, 16, {0, 0}},  // lower than a line per group
                                           AllotCase{{5, 3}, 0, {0, 0}},
                                           AllotCase{{0, 4}, 96, {0, 4}},        // an empty group takes no caption line
                                           AllotCase{{1, 5, 2}, 128, {1, 2, 2}}, // a full group is passed over
                                           AllotCase{{0, 0}, 96, {0, 0}}, AllotCase{{9, 9}, 40, {0, 0}}, // 2.5 lines round to 2
                                           AllotCase{{9, 9}, 56, {1, 1}},                                // 3.5 lines round to 4
                                           AllotCase{{9}, 24, {1}},                                      // 1.5 lines round to 2
                                           AllotCase{{9}, 41, {2}})); // past the half rounds up

// A mini frame with the manager the way its users create it.
class DynamicMiniModuleGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Held by pointer so that a test can destroy the frame midway and look at what goes with
        // it.
        frame = std::make_unique<QWidget>();
        frame->resize(200, 96);
        manager = new TZVDynamicMiniModuleGrid(frame.get());
        manager->SetItemsParent(frame.get());
        frame->show();
    }

    // A group filled with one row more than it shows, as the users fill them.
    TZVGridItem* AddGroup(const QString& caption, int rows, int shownRows)
    {
        auto* item = new TZVGridItem(manager);
        item->Grid().SetColCount(1);
        item->SetCaption(caption);
        // The extra row makes the grid find rows cut off and show its "more" line. With 10 rows
        // and 3 shown, 4 are filled and the third turns into "more..."; with 1 row and 1 shown
        // there is no extra one.
        for (int row = 0; row < std::min(rows, shownRows + 1); ++row)
            item->Grid().SetCells(0, row, QStringLiteral("%1 %2").arg(caption).arg(row));
        item->SetShownRows(shownRows);
        manager->AddItem(item);
        return item;
    }

    std::unique_ptr<QWidget> frame;
    TZVDynamicMiniModuleGrid* manager = nullptr;
};

TEST_F(DynamicMiniModuleGridTest, StacksGroupsFromTheTopWithMoreOnlyWhereRowsAreCutOff)
{
    const QList<int> allot = TZVDynamicMiniModuleGrid::AllotRows({10, 1}, frame->height());
    TZVGridItem* chronic = AddGroup(QStringLiteral("Chronic diagnoses"), 10, allot[0]);
    TZVGridItem* contact = AddGroup(QStringLiteral("Contact diagnoses"), 1, allot[1]);

    EXPECT_EQ(manager->Items(), (QList<TZVGridItem*>{chronic, contact}));
    // An item is one caption line plus its shown rows, at 16 pixels each: 4 lines make 64 and 2
    // make 32, which together fill the 96 of the frame.
    EXPECT_EQ(chronic->geometry(), QRect(0, 0, 200, 64));
    EXPECT_EQ(contact->geometry(), QRect(0, 64, 200, 32));
    EXPECT_EQ(manager->TotalHeight(), 96);
    // The item was created with the manager, so it is AddItem that moves it to the frame.
    EXPECT_EQ(chronic->parentWidget(), frame.get());
    EXPECT_TRUE(chronic->isVisible());
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(chronic->CaptionLabel().text(), QStringLiteral("Chronic diagnoses"));
    EXPECT_TRUE(chronic->CaptionLabel().font().bold());
    EXPECT_EQ(chronic->Grid().CalcVisibleRows(), 3);
    EXPECT_EQ(chronic->Grid().MoreRow(), 2);
    EXPECT_EQ(chronic->Grid().model()->index(2, 0).data().toString(), QStringLiteral("more..."));
    EXPECT_EQ(contact->Grid().MoreRow(), -1);
    EXPECT_EQ(contact->Grid().model()->index(0, 0).data().toString(), QStringLiteral("Contact diagnoses 0"));
}

TEST_F(DynamicMiniModuleGridTest, AGroupWithoutRowsShowsItsCaptionLineOnly)
{
    frame->resize(200, 16);
    const QList<int> allot = TZVDynamicMiniModuleGrid::AllotRows({4, 2}, frame->height());
    AddGroup(QStringLiteral("a"), 4, allot[0]);
    AddGroup(QStringLiteral("b"), 2, allot[1]);

    for (TZVGridItem* item : manager->Items())
        EXPECT_EQ(item->height(), 16);
    // One line cannot hold two groups, so both get no rows. Their captions are still placed, and
    // the stack ends up taller than the frame.
    EXPECT_EQ(manager->TotalHeight(), 32);
}

TEST_F(DynamicMiniModuleGridTest, ItemsFollowTheWidthOfTheirParent)
{
    TZVGridItem* item = AddGroup(QStringLiteral("a"), 1, 1);
    frame->resize(320, 96);

    EXPECT_EQ(item->geometry(), QRect(0, 0, 320, 32));
}

TEST_F(DynamicMiniModuleGridTest, ClearFreesTheItemsAndTheNextItemIsPlacedAtTheTopAgain)
{
    QPointer<TZVGridItem> first = AddGroup(QStringLiteral("a"), 3, 2);
    QPointer<TZVGridItem> second = AddGroup(QStringLiteral("b"), 1, 1);

    manager->Clear();

    // No event loop runs between Clear and this check, so the items must be deleted at once, not
    // later.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(manager->Items().isEmpty());
    EXPECT_EQ(manager->TotalHeight(), 0);
    TZVGridItem* again = AddGroup(QStringLiteral("c"), 1, 1);
    EXPECT_EQ(again->geometry().top(), 0);
    EXPECT_EQ(manager->Items(), QList<TZVGridItem*>{again});
}

TEST_F(DynamicMiniModuleGridTest, DestroyingTheMiniFrameFreesTheManagerAndItsItems)
{
    QPointer<TZVDynamicMiniModuleGrid> managerAlive = manager;
    QPointer<TZVGridItem> added = AddGroup(QStringLiteral("a"), 1, 1);
    // An item not yet added has not been moved to the frame, yet it must go too, along with the
    // manager it was created for.
    QPointer<TZVGridItem> neverAdded = new TZVGridItem(manager);

    frame.reset();

    EXPECT_TRUE(managerAlive.isNull());
    EXPECT_TRUE(added.isNull());
    EXPECT_TRUE(neverAdded.isNull());
}

TEST_F(DynamicMiniModuleGridTest, AnItemFreedByItsParentLeavesTheList)
{
    AddGroup(QStringLiteral("a"), 1, 1);
    // The item is deleted behind the manager's back; its place in the list and its 32 pixels must
    // both be gone, or the manager would hold a dangling pointer.
    delete AddGroup(QStringLiteral("b"), 1, 1);

    EXPECT_EQ(manager->Items().size(), 1);
    EXPECT_EQ(manager->TotalHeight(), 32);
}

TEST_F(DynamicMiniModuleGridTest, AddingWithoutItemsParentFailsAndKeepsNothing)
{
    // This second manager lives on the stack and is destroyed when the test body ends, before the
    // fixture's frame, its parent.
    TZVDynamicMiniModuleGrid lone(frame.get());
    auto* item = new TZVGridItem(&lone);

    EXPECT_THROW(lone.AddItem(item), Exception);
    EXPECT_TRUE(lone.Items().isEmpty());
}

// Counts the double clicks that reach the mini frame.
class DblClickCountingFrame final : public QWidget {
public:
    int dblClicks = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        ++dblClicks;
        // Accepting the event ends its way up the parents, so the frame's count stands for double
        // clicks that no child took.
        event->accept();
    }
};

TEST(DynamicMiniModuleGridDblClickTest, ItemsTakeTheHandlerSetWhenTheyWereAdded)
{
    DblClickCountingFrame frame;
    frame.resize(200, 96);
    auto* manager = new TZVDynamicMiniModuleGrid(&frame);
    manager->SetItemsParent(&frame);
    auto* before = new TZVGridItem(manager);
    before->SetShownRows(1);
    manager->AddItem(before);
    QList<TZVGridItem*> clicked;
    // Set between the two AddItem calls: the item added before has no handler, and setting one now
    // does not reach back to it.
    manager->SetOnDblClick([&clicked](TZVGridItem& item) { clicked.append(&item); });
    auto* after = new TZVGridItem(manager);
    after->SetShownRows(1);
    manager->AddItem(after);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    // Clicks go to the window, so Qt itself finds the widget under the point and passes on events
    // that are not taken. Items are 32 pixels high: the second has its caption from 32 and its
    // grid from 48, while y = 20 falls in the first one's grid.
    QTest::mouseDClick(frame.windowHandle(), Qt::LeftButton, {}, QPoint(20, 40)); // after's caption
    QTest::mouseDClick(frame.windowHandle(), Qt::LeftButton, {}, QPoint(20, 56)); // after's grid
    QTest::mouseDClick(frame.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20)); // before's grid

    EXPECT_EQ(clicked, (QList<TZVGridItem*>{after, after}));
    // Just the click on the item without a handler gets through to the frame; the two that were
    // handled stop at the item.
    EXPECT_EQ(frame.dblClicks, 1);
}

} // namespace
} // namespace qor
