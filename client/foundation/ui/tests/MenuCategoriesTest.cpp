/*
 * Checks how a menu item is moved from the new-items menu into a category's submenu, and how
 * category numbers map to names. SetUp names the submenus "New" plus the category name, and the
 * tests tell a move from a refusal by the return value and by which menu holds the action
 * afterwards.
 */
#include "MenuCategories.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A new-items menu with one module item and its category submenus.
class MenuCategoriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        newMenu.setObjectName(QStringLiteral("NewMenu"));
        // Only categories 1, 2 and 6 get a submenu, which leaves 3 as a valid category without
        // one.
        for (const char* name : {"NewPatAdm", "NewOther", "NewLinks"}) {
            QMenu* submenu = newMenu.addMenu(QLatin1String(name));
            submenu->setObjectName(QLatin1String(name));
        }
        item = newMenu.addAction(QStringLiteral("Logs"));
    }

    QMenu* Submenu(const char* name) { return newMenu.findChild<QMenu*>(QLatin1String(name)); }

    QMenu newMenu;
    QAction* item = nullptr;
};

TEST_F(MenuCategoriesTest, MovesTheItemIntoTheCategorySubmenu)
{
    EXPECT_TRUE(MoveMenuItemToCategory(item, 2));
    EXPECT_FALSE(newMenu.actions().contains(item));
    EXPECT_EQ(Submenu("NewOther")->actions(), QList<QAction*>{item});
    EXPECT_TRUE(Submenu("NewPatAdm")->actions().isEmpty());
}

TEST_F(MenuCategoriesTest, LeavesAnItemAlreadyInACategory)
{
    ASSERT_TRUE(MoveMenuItemToCategory(item, 1));
    // The item now sits in a category submenu, so a second move is refused although the submenu
    // for 6 exists.
    EXPECT_FALSE(MoveMenuItemToCategory(item, 6));
    EXPECT_EQ(Submenu("NewPatAdm")->actions(), QList<QAction*>{item});
    EXPECT_TRUE(Submenu("NewLinks")->actions().isEmpty());
}

TEST_F(MenuCategoriesTest, LeavesTheItemForUnknownOrAbsentCategories)
{
    // 0 and 7 lie outside the range 1 to 6; 3 is "OverView", which has no submenu here.
    for (int category : {0, 3, 7}) {
        EXPECT_FALSE(MoveMenuItemToCategory(item, category)) << category;
        EXPECT_TRUE(newMenu.actions().contains(item)) << category;
    }
    // This action is in no menu at all, so there is nowhere to look for a submenu.
    QAction loose(QStringLiteral("Loose"));
    EXPECT_FALSE(MoveMenuItemToCategory(&loose, 1));
}

TEST(MenuCategoryNameTest, NamesTheSixCategories)
{
    const QStringList expected = {QStringLiteral("PatAdm"),   QStringLiteral("Other"),         QStringLiteral("OverView"),
                                  QStringLiteral("Tracking"), QStringLiteral("Communication"), QStringLiteral("Links")};
    // Categories count from 1 and the list from 0: category 1 is "PatAdm" at index 0, category 6
    // is "Links" at index 5.
    for (int category = 1; category <= 6; ++category)
        EXPECT_EQ(MenuCategoryName(category), expected.at(category - 1));
    EXPECT_TRUE(MenuCategoryName(0).isEmpty());
    EXPECT_TRUE(MenuCategoryName(7).isEmpty());
}

} // namespace
} // namespace qor
