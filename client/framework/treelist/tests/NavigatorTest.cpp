/*
 * Checks the navigation tree through its public interface: groups at the top level, module items
 * and sub groups below them, and child items below module items. Groups have to exist before items
 * can be put under them, so the fixture creates two and the tests use the absence of the others.
 * Items carry a module id, a tag and pointers to actions that they do not own, and running an item
 * writes its tag into the action before triggering it. The later tests cover sorting, the least
 * width after a font change and actions that are deleted while an item still refers to them.
 */
#include "Error.h"
#include "QtPrinters.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace qor {
namespace {

// AddGroup has to be idempotent: the first call creates the top-level item, and a repeated call
// with the same id returns that same item.
TEST(NavigatorGroupsTest, StandardGroupsCarryTheirCaptions)
{
    const std::pair<int, QString> groups[] = {{1001, "Administration"}, {1002, "Links"},     {1003, "Overviews"},
                                              {1004, "Common"},         {1005, "Private"},   {1006, "Patientadministration"},
                                              {1007, "Casebook"},       {1008, "Other"},     {1009, "Communication"},
                                              {1010, "Tracking"},       {ngHidden, "Hidden"}};
    TZVCustomTreeNavigator navigator;
    for (const auto& [id, caption] : groups) {
        SCOPED_TRACE(id);
        TZVNavigatorItem* group = navigator.AddGroup(id);
        EXPECT_EQ(group->text(0), caption);
        EXPECT_TRUE(group->IsGroup());
        EXPECT_EQ(navigator.FindGroup(id), group);
        EXPECT_EQ(navigator.AddGroup(id), group);
    }
    // Each of the 11 ids was passed to AddGroup twice, so a count of 22 would mean that repeats
    // create new items.
    EXPECT_EQ(navigator.topLevelItemCount(), 11);
    // An id just past the numbered run makes AddGroup throw, while GroupCaption answers an unknown
    // id such as 1000 with an empty string. Callers can therefore probe an id without handling an
    // exception.
    EXPECT_THROW(navigator.AddGroup(1011), Exception);
    EXPECT_TRUE(TZVCustomTreeNavigator::GroupCaption(1000).isEmpty());
}

// Starts each test with just the Administration (1001) and Casebook (1007) groups, in that order.
// Several tests depend on 1010 being absent and on exactly two top-level items, so adding a group
// here changes their results.
class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        navigator.AddGroup(ngAdministration);
        navigator.AddGroup(ngCasebook);
    }

    // Declared before the actions and therefore destroyed after them: at the end of each test the
    // items outlive the actions they refer to.
    TZVCustomTreeNavigator navigator;
    // The ampersand marks the keyboard mnemonic in Qt. It is here so that the caption test can see
    // it being removed.
    QAction overview{QStringLiteral("&Addresses")};
    QAction create{QStringLiteral("New address")};
};

TEST_F(NavigatorTest, ModuleItemGoesUnderItsGroupWithActionsAndTag)
{
    TZVNavigatorItem* item = navigator.AddModuleItem(1001, 116, "Economy", &overview, 5, &create);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), navigator.FindGroup(1001));
    EXPECT_EQ(item->text(0), "Economy");
    EXPECT_EQ(item->GetModuleID(), 116);
    EXPECT_EQ(item->GetGroupID(), 1001);
    EXPECT_EQ(item->GetTag(), 5);
    EXPECT_EQ(item->GetOverviewAction(), &overview);
    EXPECT_EQ(item->GetNewAction(), &create);
    EXPECT_FALSE(item->IsGroup());
}

// "&Addresses" becomes "Addresses", so the mnemonic mark does not reach the tree. With neither a
// caption nor an action the item is still created, with empty text.
TEST_F(NavigatorTest, EmptyCaptionTakesTheOverviewActionsCaption)
{
    EXPECT_EQ(navigator.AddModuleItem(1007, 8, "", &overview, -1, nullptr)->text(0), "Addresses");
    EXPECT_EQ(navigator.AddModuleItem(1007, 9, "", nullptr, -1, nullptr)->text(0), "");
}

TEST_F(NavigatorTest, MissingGroupAddsNothing)
{
    // Group 1010 is a valid standard id that SetUp did not add. AddModuleItem answers null instead
    // of creating the group, so callers have to add groups first and check the result.
    EXPECT_EQ(navigator.AddModuleItem(1010, 8, "Doc watch", &overview, -1, nullptr), nullptr);
    EXPECT_EQ(navigator.FindGroup(1010), nullptr);
    EXPECT_EQ(navigator.topLevelItemCount(), 2);
}

TEST_F(NavigatorTest, HiddenModulesGoUnderTheHiddenGroup)
{
    // The set is consulted when an item is added, so it is filled before the first AddModuleItem
    // here.
    navigator.SetHiddenModules({8});
    TZVNavigatorItem* item = navigator.AddModuleItem(1007, 8, "Documents", &overview, -1, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent()->text(0), "Hidden");
    // Group 1010 does not exist, yet an item is returned: for a hidden module the requested group
    // does not matter, and the second item joins the same Hidden group as the first.
    EXPECT_EQ(navigator.AddModuleItem(1010, 8, "More", &overview, -1, nullptr)->parent(), item->parent());
    EXPECT_EQ(navigator.FindGroup(1007)->childCount(), 0);
}

TEST_F(NavigatorTest, SubGroupIsAddedOnceAndFoundById)
{
    TZVNavigatorItem* admin = navigator.FindGroup(1001);
    TZVNavigatorItem* sub = navigator.AddSubGroup(admin, "Economy (DK)", 116);
    EXPECT_EQ(sub->parent(), admin);
    // The id alone decides whether a sub group exists. The different parent and caption of this
    // call are ignored, and the first sub group stays under Administration.
    EXPECT_EQ(navigator.AddSubGroup(navigator.FindGroup(1007), "Again", 116), sub);
    EXPECT_EQ(navigator.FindGroup(116), sub);
    // The first 116 is the id of the sub group and the second the module id. FindGroup and
    // AddModuleItem accept sub group ids just like the standard ones.
    EXPECT_EQ(navigator.AddModuleItem(116, 116, "Bills", &overview, -1, nullptr)->parent(), sub);
}

TEST_F(NavigatorTest, ChildItemsMustBelongToTheParentsModule)
{
    TZVNavigatorItem* parent = navigator.AddModuleItem(1001, 12, "Dictations", &overview, -1, nullptr);
    TZVNavigatorItem* child = navigator.AddChildModuleItem(parent, 1001, 12, "Mine", &overview, 3, nullptr);
    EXPECT_EQ(child->parent(), parent);
    // Caught by hand because EXPECT_THROW would not give access to the message, which has to name
    // both the parent's module 12 and the rejected 14.
    try {
        navigator.AddChildModuleItem(parent, 1001, 14, "Other", &overview, -1, nullptr);
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Error Can´t add child to item with different moduleid:")));
        EXPECT_TRUE(error.Message().contains("12"));
        EXPECT_TRUE(error.Message().contains("14"));
    }
    // The check comes before the insertion: the rejected child leaves nothing behind, and only
    // "Mine" remains.
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(NavigatorTest, DeleteModuleItemsRemovesTheModuleUnderThatGroupOnly)
{
    TZVNavigatorItem* admin = navigator.FindGroup(1001);
    navigator.AddModuleItem(1001, 20, "a", &overview, -1, nullptr);
    navigator.AddModuleItem(1001, 21, "b", &overview, -1, nullptr);
    TZVNavigatorItem* sub = navigator.AddSubGroup(admin, "sub", 500);
    navigator.AddModuleItem(500, 20, "c", &overview, -1, nullptr);
    navigator.AddModuleItem(1007, 20, "d", &overview, -1, nullptr);
    // Removes "a" directly under 1001 and also "c", which sits deeper in the sub group. "b" stays
    // because its module is 21, and "d" because its group is 1007. Administration keeps "b" and
    // the now empty "sub", hence two children.
    navigator.DeleteModuleItems(20, 1001);
    ASSERT_EQ(admin->childCount(), 2);
    EXPECT_EQ(admin->child(0)->text(0), "b");
    EXPECT_EQ(sub->childCount(), 0);
    EXPECT_EQ(navigator.FindGroup(1007)->childCount(), 1);
}

TEST_F(NavigatorTest, SortItemsOrdersChildrenByCaptionAndKeepsGroupOrder)
{
    // The mixed case matters: ordering by character code would put "Bravo" and "Charlie" before
    // "alpha".
    for (const char* caption : {"delta", "Bravo", "alpha", "Charlie"})
        navigator.AddModuleItem(1007, 1, caption, &overview, -1, nullptr);
    TZVNavigatorItem* parent = navigator.AddModuleItem(1001, 2, "z", &overview, -1, nullptr);
    // "y" and "x" sit one level deeper, under a module item, to show that sorting reaches below
    // the direct children of a group.
    navigator.AddChildModuleItem(parent, 1001, 2, "y", &overview, -1, nullptr);
    navigator.AddChildModuleItem(parent, 1001, 2, "x", &overview, -1, nullptr);
    navigator.SortItems();
    QStringList casebook;
    for (int i = 0; i < navigator.FindGroup(1007)->childCount(); ++i)
        casebook << navigator.FindGroup(1007)->child(i)->text(0);
    EXPECT_EQ(casebook, (QStringList{"alpha", "Bravo", "Charlie", "delta"}));
    EXPECT_EQ(parent->child(0)->text(0), "x");
    EXPECT_EQ(navigator.topLevelItem(0)->text(0), "Administration");
    EXPECT_EQ(navigator.topLevelItem(1)->text(0), "Casebook");
}

TEST_F(NavigatorTest, LinkedModulesAreRecordedOnce)
{
    TZVNavigatorItem* item = navigator.AddModuleItem(1007, 1, "x", &overview, -1, nullptr);
    item->AddLinkedModule(16);
    item->AddLinkedModule(27);
    // The repeated 16 is dropped and the order of first insertion kept, giving 16, 27.
    item->AddLinkedModule(16);
    EXPECT_EQ(item->GetLinkedModules(), (QList<int>{16, 27}));
}

TEST_F(NavigatorTest, RunningAnItemPassesItsTagToTheAction)
{
    // A value already in the action's data shows whether running an item overwrites it. A tag of
    // -1 means no tag and must leave the 99 in place.
    overview.setData(99);
    QSignalSpy overviews(&overview, &QAction::triggered);
    QSignalSpy creates(&create, &QAction::triggered);
    TZVNavigatorItem* tagged = navigator.AddModuleItem(1001, 3, "x", &overview, 42, &create);
    TZVNavigatorItem* untagged = navigator.AddModuleItem(1001, 4, "y", &overview, -1, nullptr);

    navigator.ExecuteOverview(untagged);
    EXPECT_EQ(overview.data().toInt(), 99);
    // This item has no action for new entries, so nothing is triggered and the final count of
    // creates stays at 1.
    navigator.ExecuteNew(untagged);
    navigator.setCurrentItem(tagged);
    navigator.ExecuteNew(navigator.GetSelectedItem());
    EXPECT_EQ(create.data().toInt(), 42);
    // Emits the signal that Qt sends when the user activates an item, which has to lead to the
    // same result as ExecuteOverview. Together with the untagged run this makes two overview
    // triggers.
    emit navigator.itemActivated(tagged, 0);
    EXPECT_EQ(overview.data().toInt(), 42);
    EXPECT_EQ(overviews.count(), 2);
    EXPECT_EQ(creates.count(), 1);
}

// At its least width and too low for its entries, the navigator still shows every entry in
// full beside its scroll bar; a larger font widens it.
TEST_F(NavigatorTest, AtItsLeastWidthEveryEntryReadsInFullAlsoAfterAFontChange)
{
    // Thirty entries cannot fit in the height of 120 set below, which forces the vertical scroll
    // bar to take its share of the width.
    for (int module = 0; module < 30; ++module)
        navigator.AddModuleItem(1007, module, QStringLiteral("Entry %1 of the casebook").arg(module), &overview, -1, nullptr);
    navigator.AddModuleItem(1001, 99, QStringLiteral("A long entry among the administration's"), &overview, -1, nullptr);
    navigator.expandAll();
    // Called once, before the font changes. The second round passes only if the navigator
    // recomputes its minimum width by itself when the font changes.
    navigator.FitWidthToEntries();
    navigator.show();
    // Both sizes are computed before the loop starts, so the second is twice the original size
    // whatever the body does to the font.
    for (const int pointSize : {navigator.font().pointSize(), 2 * navigator.font().pointSize()}) {
        SCOPED_TRACE(pointSize);
        QFont font = navigator.font();
        font.setPointSize(pointSize);
        navigator.setFont(font);
        navigator.resize(navigator.minimumWidth(), 120);
        QCoreApplication::processEvents();
        ASSERT_TRUE(navigator.verticalScrollBar()->isVisible());
        // The width of the widest entry, its indentation included.
        const int widest = static_cast<const QAbstractItemView&>(navigator).sizeHintForColumn(0);
        // The viewport excludes the scroll bar, so this fails if the minimum width leaves no room
        // for it. The hint is read through QAbstractItemView because QTreeView makes its override
        // protected.
        EXPECT_GE(navigator.viewport()->width(), widest);
    }
}

// An item must notice that its action has been deleted: the getter then returns null, and running
// the item does nothing instead of using a dangling pointer.
TEST_F(NavigatorTest, ItemsForgetDeletedActions)
{
    auto* action = new QAction(QStringLiteral("gone"));
    TZVNavigatorItem* item = navigator.AddModuleItem(1001, 3, "", action, 1, nullptr);
    delete action;
    EXPECT_EQ(item->GetOverviewAction(), nullptr);
    navigator.ExecuteOverview(item);
}

} // namespace
} // namespace qor
