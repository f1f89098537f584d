/*
 * Checks how the New and Overviews menus and the navigator popup are built from the navigator's
 * items and from the menus that modules bring along. SetUp opens a child health casebook; the
 * tests then add items to the test module's menu, call NotifyMenuChanged to have New built again,
 * and compare the entries as flat "group/caption" strings. The test module records the tags it was
 * called with, which shows that an entry reaches the right module once. The menus belong to the
 * window but show the active container, so opening another casebook changes their content.
 */
#include "MainWindowFixture.h"
#include "ModuleCategoryMenu.h"

#include <QMenuBar>

#include <algorithm>

namespace qor::test {
namespace {

// "New", "Overviews" and the navigator popup over the test module's casebook navigator item "Lab
// results" (group "Casebook", tag 7), in a child health casebook.
class ModuleMenusTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        // admin is in no access level: the unit's writes Child health and reads School health.
        ShowAndLogIn(QStringLiteral("admin"));
        Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    }

    QMenu& Menu(const char* name) { return *Control<QMenu>(Window(), name); }

    // Each entry as "group/caption", an entry outside a group as its caption.
    static QStringList Entries(const QMenu& menu)
    {
        // A group "Casebook" holding "Lab results" gives "Casebook/Lab results". Only one level is
        // opened: a submenu inside a group would appear with its caption alone.
        QStringList entries;
        for (const QAction* group : menu.actions()) {
            if (!group->menu()) {
                entries.append(group->text());
                continue;
            }
            for (const QAction* entry : group->menu()->actions())
                entries.append(group->text() + u'/' + entry->text());
        }
        return entries;
    }

    // Returns the first match over all groups. Each top-level entry passed on the way must have a
    // submenu, as its menu() is used without a check; Entries() also copes with single entries. A
    // miss is recorded as a failure and the menu's own action returned, so the test goes on.
    QAction& LabResults(const char* menuName)
    {
        for (QAction* group : Menu(menuName).actions()) {
            for (QAction* entry : group->menu()->actions()) {
                if (entry->text() == QLatin1String("Lab results"))
                    return *entry;
            }
        }
        ADD_FAILURE() << "no Lab results in " << menuName;
        return *Menu(menuName).menuAction();
    }

    // Asked anew on each call, because opening a container changes which navigator is the active
    // one.
    TZVCustomTreeNavigator& Navigator() { return Window().ActiveContainer()->Navigator(); }

    // Selects the navigator entry of that caption and opens the navigator popup.
    QMenu& NavigatorPopupOn(const QString& caption)
    {
        const QList<QTreeWidgetItem*> found = Navigator().findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << caption.toStdString();
        if (!found.isEmpty())
            Navigator().setCurrentItem(found.first());
        auto& popup = *Control<QMenu>(Window(), "PopupMenu_Navigator");
        // Emits the signal a menu sends before it opens, so its entries are prepared for the
        // selected item without a popup appearing on the screen. The selection must be set before
        // this.
        QMetaObject::invokeMethod(&popup, "aboutToShow");
        return popup;
    }
    // Looks for the object name and not the caption. The action must exist, as the pointer is
    // dereferenced at once.
    QAction& PopupEntry(QMenu& popup, const char* name) { return *popup.findChild<QAction*>(QLatin1String(name)); }
};

TEST_F(ModuleMenusTest, NewAndOverviewsFollowEditAndListTheNavigatorsItemsByGroup)
{
    const QList<QAction*> bar = Window().menuBar()->actions();
    // Guards the access to places 2 and 3 below.
    ASSERT_GE(bar.size(), 4);
    EXPECT_EQ(bar[2], Menu("mnuNew").menuAction());
    EXPECT_EQ(bar[3], Menu("mnuOverviews").menuAction());
    EXPECT_EQ(Menu("mnuNew").title(), "&New");
    EXPECT_EQ(Menu("mnuOverviews").title(), "&Overviews");
    EXPECT_TRUE(Entries(Menu("mnuNew")).contains("Casebook/Lab results")) << Entries(Menu("mnuNew")).join(u',').toStdString();
    EXPECT_TRUE(Entries(Menu("mnuOverviews")).contains("Casebook/Lab results"));

    TShellTestModule& module = TestModuleOf(*Window().ActiveContainer());
    // Opening the casebook may already have run overviews, so the tags so far are kept and the
    // check expects exactly one 7 more. For new items the whole list is compared, so none may have
    // run during opening.
    const QList<int> openingRuns = module.overviewTags;
    LabResults("mnuOverviews").trigger();
    LabResults("mnuNew").trigger();

    EXPECT_EQ(module.overviewTags, openingRuns + QList<int>{7}) << "the item's tag goes with its action";
    EXPECT_EQ(module.newItemTags, QList<int>{7});
}

// The module's own menu gets an item under "New": it stands after the navigator's groups, takes
// the place of the module's navigator entry there and follows the party's rights like it.
TEST_F(ModuleMenusTest, AModulesOwnNewItemJoinsNewInPlaceOfItsNavigatorEntry)
{
    TShellTestModule& module = TestModuleOf(*Window().ActiveContainer());
    QAction labOrder(QStringLiteral("Lab order"));
    int orders = 0;
    QObject::connect(&labOrder, &QAction::triggered, [&orders] { ++orders; });
    module.MenuCreate().addAction(&labOrder);
    module.NotifyMenuChanged();

    // The filter would let both "Lab order" and "Casebook/Lab results" through. That only the
    // first is left shows that the navigator's entry has given way.
    EXPECT_EQ(Entries(Menu("mnuNew")).filter(QStringLiteral("Lab")), QStringList{QStringLiteral("Lab order")});
    EXPECT_TRUE(Entries(Menu("mnuOverviews")).contains("Casebook/Lab results")) << "the module's menu has no overview";
    // The menu holds the module's own action object and not a copy, so triggering it and changing
    // its enabled state act on the same object.
    EXPECT_EQ(Menu("mnuNew").actions().constLast(), &labOrder);
    labOrder.trigger();
    EXPECT_EQ(orders, 1);

    // The child health casebook stays open but is no longer shown. The second module gets its own
    // action with the same caption, so the checks tell the two apart by their addresses.
    Window().ExecuteCommand(OpenCommand(m_schoolHealth, m_maerta));
    TShellTestModule& readOnly = TestModuleOf(*Window().ActiveContainer());
    QAction schoolOrder(QStringLiteral("Lab order"));
    readOnly.MenuCreate().addAction(&schoolOrder);
    readOnly.NotifyMenuChanged();
    EXPECT_TRUE(Menu("mnuNew").actions().contains(&schoolOrder));
    EXPECT_FALSE(Menu("mnuNew").actions().contains(&labOrder)) << "the hidden casebook's entries are out";
    EXPECT_FALSE(schoolOrder.isEnabled()) << "a journal module's new item in a casebook without new entries";
}

// The module's item in its menu's patient administration category stands in New's submenu of
// that category, follows the party's rights and goes with its casebook.
TEST_F(ModuleMenusTest, AModulesCategoryItemStandsInNewsCategorySubmenu)
{
    TShellTestModule& module = TestModuleOf(*Window().ActiveContainer());
    QAction labOrder(QStringLiteral("Lab order"));
    ModuleCategorySubmenu(module.MenuCreate(), kMenuCategoryPatientAdministration)->addAction(&labOrder);
    module.NotifyMenuChanged();

    EXPECT_EQ(Entries(Menu("mnuNew")).filter(QStringLiteral("Lab")),
              QStringList{QStringLiteral("Patientadministration/Lab order")});
    // The item is enabled where new entries are allowed, so the disabled one further down is due
    // to the rights of the other casebook and not to its place in a category.
    ASSERT_TRUE(labOrder.isEnabled());

    Window().ExecuteCommand(OpenCommand(m_schoolHealth, m_maerta));
    // Checked before the second module adds its item, as that would bring the category back.
    EXPECT_EQ(Entries(Menu("mnuNew")).filter(QStringLiteral("Patientadministration")), QStringList{})
        << "the category went with the hidden casebook's entries";
    TShellTestModule& readOnly = TestModuleOf(*Window().ActiveContainer());
    QAction schoolOrder(QStringLiteral("Lab order"));
    ModuleCategorySubmenu(readOnly.MenuCreate(), kMenuCategoryPatientAdministration)->addAction(&schoolOrder);
    readOnly.NotifyMenuChanged();
    EXPECT_EQ(Entries(Menu("mnuNew")).filter(QStringLiteral("Lab")),
              QStringList{QStringLiteral("Patientadministration/Lab order")});
    EXPECT_FALSE(schoolOrder.isEnabled()) << "a journal module's new item in a casebook without new entries";
}

// A navigator group and a category submenu of the same caption are one submenu of New.
TEST_F(ModuleMenusTest, TheNavigatorsGroupJoinsTheCategorySubmenuOfItsCaption)
{
    QAction xray(QStringLiteral("X-ray"));
    // X-ray comes from another module than Lab order, so it is not replaced by the test module's
    // own new item and stays in the navigator's group.
    Navigator().AddModuleItem(ngCasebook, int(TModuleID::miPlanner), QString(), &xray, -1, &xray);
    TShellTestModule& module = TestModuleOf(*Window().ActiveContainer());
    QAction labOrder(QStringLiteral("Lab order"));
    QMenu* category = ModuleCategorySubmenu(module.MenuCreate(), kMenuCategoryPatientAdministration);
    // The category gets the caption of the navigator's group, which is what makes the two meet in
    // New.
    category->setTitle(QStringLiteral("Casebook"));
    category->addAction(&labOrder);
    module.NotifyMenuChanged();

    // The category's item comes first, then the navigator's. Lab results is missing because its
    // module now has a new item of its own.
    EXPECT_EQ(Entries(Menu("mnuNew")).filter(QStringLiteral("Casebook")),
              (QStringList{QStringLiteral("Casebook/Lab order"), QStringLiteral("Casebook/X-ray")}))
        << Entries(Menu("mnuNew")).join(u',').toStdString();
    const QList<QAction*> entries = Menu("mnuNew").actions();
    // Two submenus called "Casebook" would give the same strings in Entries(), so the actions
    // themselves are counted.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const QAction* entry) { return entry->text() == QLatin1String("Casebook"); }),
              1);

    // Nothing has changed since the last call, so building again must neither repeat an entry nor
    // add a second submenu.
    module.NotifyMenuChanged();
    EXPECT_EQ(Entries(Menu("mnuNew")).filter(QStringLiteral("Casebook")),
              (QStringList{QStringLiteral("Casebook/Lab order"), QStringLiteral("Casebook/X-ray")}))
        << "built again, once";
    // The navigator lives longer than xray, a local of this test, so the item is taken out before
    // its action is destroyed.
    Navigator().DeleteModuleItems(int(TModuleID::miPlanner), ngCasebook);
}

TEST_F(ModuleMenusTest, MyWorkWithoutTheItemHasNoSuchEntries)
{
    Trigger("act03ToggleStart_patient");
    ASSERT_EQ(Window().ActiveIndex(), 0);

    EXPECT_FALSE(Entries(Menu("mnuNew")).contains("Casebook/Lab results"));
    EXPECT_FALSE(Entries(Menu("mnuOverviews")).contains("Casebook/Lab results"));
}

TEST_F(ModuleMenusTest, TheMenusAreTheShownContainersAndSurviveANavigatorRefresh)
{
    TShellTestModule& casebook = TestModuleOf(*Window().ActiveContainer());
    TShellTestModule& myWork = TestModuleOf(*Window().MyWorkContainer());
    // The tags of both containers are kept, so the test can show that the casebook's list grows by
    // one 7 while the list of My work stays as it was.
    const QList<int> casebookRuns = casebook.overviewTags;
    const QList<int> myWorkRuns = myWork.overviewTags;

    // The refresh comes before the entry is looked up, so the action triggered is the one the menu
    // holds afterwards.
    Trigger("act03NavigatorRefresh");
    LabResults("mnuOverviews").trigger();

    EXPECT_EQ(casebook.overviewTags, casebookRuns + QList<int>{7});
    EXPECT_EQ(myWork.overviewTags, myWorkRuns);
}

// anna may only read school health casebooks.
TEST_F(ModuleMenusTest, ACasebookWithoutNewEntriesDisablesTheJournalModulesNewItemButNotItsOverview)
{
    Window().ExecuteCommand(OpenCommand(m_schoolHealth, m_maerta));
    // The checks below only mean something if this casebook really allows no new entries.
    ASSERT_FALSE(Window().ActiveContainer()->Party().AllowNew());
    EXPECT_FALSE(LabResults("mnuNew").isEnabled());
    EXPECT_TRUE(LabResults("mnuOverviews").isEnabled());
    EXPECT_FALSE(PopupEntry(NavigatorPopupOn(QStringLiteral("Lab results")), "PopNew").isEnabled());

    // Going back to the casebook opened in SetUp enables the entry again, so the rights are
    // applied at each change of container and not just once.
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    EXPECT_TRUE(LabResults("mnuNew").isEnabled());
}

TEST_F(ModuleMenusTest, AHiddenWorkspaceDisablesEveryEntry)
{
    Trigger("act01HideWorkSpace");

    // LabResults still finds both entries: a hidden workspace disables them but does not empty the
    // menus.
    EXPECT_FALSE(LabResults("mnuNew").isEnabled());
    EXPECT_FALSE(LabResults("mnuOverviews").isEnabled());
}

TEST_F(ModuleMenusTest, TheNavigatorPopupOffersTheSelectedItemsCommandsAndNothingOnAGroup)
{
    // Both calls look up the same popup by name, so the state for the group has to be checked
    // before the second call prepares the menu for the item.
    QMenu& onGroup = NavigatorPopupOn(QStringLiteral("Casebook"));
    EXPECT_FALSE(PopupEntry(onGroup, "PopNew").isVisible());
    EXPECT_FALSE(PopupEntry(onGroup, "PopOverview").isVisible());

    QMenu& onItem = NavigatorPopupOn(QStringLiteral("Lab results"));
    ASSERT_TRUE(PopupEntry(onItem, "PopNew").isVisible());
    EXPECT_TRUE(PopupEntry(onItem, "PopNew").isEnabled());
    EXPECT_TRUE(PopupEntry(onItem, "PopOverview").isEnabled());
    PopupEntry(onItem, "PopNew").trigger();
    EXPECT_EQ(TestModuleOf(*Window().ActiveContainer()).newItemTags, QList<int>{7});
}

} // namespace
} // namespace qor::test
