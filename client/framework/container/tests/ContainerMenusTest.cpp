/*
 * Checks how the menu items of a container's modules appear in a main window's menu bar and leave
 * it again. Menus are matched by a group index stored as a property on their menu action, not by
 * title. The fixture tests go through a container, which merges when shown and takes its entries
 * out when hidden or freed. The remaining tests use TModuleMenuMerge directly to check fixed
 * positions and shared category submenus. Entries merged into the bar's menus are the modules' own
 * actions, so the menus that own them have to outlive the merge.
 */
#include "ContainerFixture.h"
#include "ModuleMenuMerge.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <memory>
#include <vector>

namespace qor::test {
namespace {

// A bar with "New" and "Overviews" marked by their group indexes, and a casebook container whose
// lab module has a new and an overview item, and a menu of its own outside both groups.
class ContainerMenusTest : public FramesetContainerTest {
protected:
    // Gives the lab its items before the container is handed the bar and while it is still hidden,
    // so that a test decides by show() when they get merged.
    ContainerMenusTest()
    {
        m_new = AddGroupMenu("&New", kMenuGroupCreate);
        m_overviews = AddGroupMenu("&Overviews", kMenuGroupView);
        TZVdaModule& lab = ModuleOf(m_casebook, TModuleID::miLab);
        m_labNew = lab.MenuCreate().addAction(QStringLiteral("Lab order"));
        m_labOverview = lab.MenuVisa().addAction(QStringLiteral("Lab orders"));
        m_labTools = lab.MainMenu().addMenu(QStringLiteral("Lab tools"));
        m_labTools->addAction(QStringLiteral("Calibrate"));
        m_casebook.SetMainMenuBar(&m_bar);
    }

    QMenu* AddGroupMenu(const char* title, int group)
    {
        QMenu* menu = m_bar.addMenu(QString::fromLatin1(title));
        // The mark sits on the menu's action, as that is what the bar lists and what the lookup by
        // group goes through.
        menu->menuAction()->setProperty(kMenuGroupIndexProperty, group);
        return menu;
    }

    // Declared before the casebook and so destroyed after it: the container can still take its
    // entries out of a living bar.
    QMenuBar m_bar;
    QMenu* m_new;
    QMenu* m_overviews;
    TZVFramesetContainer m_casebook{nullptr, ContainerType::ctCasebook, m_registry};
    QAction* m_labNew;
    QAction* m_labOverview;
    QMenu* m_labTools;
};

TEST_F(ContainerMenusTest, AShownContainerMergesItsModulesItemsIntoTheBarsMenusOfTheirGroup)
{
    EXPECT_TRUE(m_new->actions().isEmpty()) << "nothing while hidden";

    m_casebook.show();

    // Comparing pointers shows that the module's own action is listed in the bar's menu and not a
    // copy, so its text and enabled state stay the module's.
    EXPECT_EQ(m_new->actions(), QList<QAction*>{m_labNew});
    EXPECT_EQ(m_overviews->actions(), QList<QAction*>{m_labOverview});
    // The two group menus of the fixture plus "Lab tools", which has no group index and so becomes
    // a menu of the bar itself.
    EXPECT_EQ(m_bar.actions().size(), 3);
    EXPECT_EQ(m_bar.actions().value(2), m_labTools->menuAction()) << "a menu outside both groups joins the bar";
    EXPECT_EQ(MergedModuleOf(*m_labNew), TModuleID::miLab);
    // The bar's own "New" menu came from no module, so it carries no module ID.
    EXPECT_EQ(MergedModuleOf(*m_new->menuAction()), std::nullopt);
    EXPECT_EQ(GroupMenuOf(m_bar, kMenuGroupView), m_overviews);
    EXPECT_EQ(GroupMenuOf(m_bar, 9), nullptr);
}

TEST_F(ContainerMenusTest, HidingTakesTheEntriesOutAndShowingAgainMergesThemOnce)
{
    m_casebook.show();
    m_casebook.hide();
    EXPECT_TRUE(m_new->actions().isEmpty());
    EXPECT_TRUE(m_overviews->actions().isEmpty());
    EXPECT_EQ(m_bar.actions().size(), 2);
    // Looks at the link from the action's side too: after hiding, the action must no longer count
    // the bar's menu among the objects showing it.
    EXPECT_FALSE(m_labNew->associatedObjects().contains(m_new));

    m_casebook.show();
    // The second call finds the container already visible and must not add the entries again.
    m_casebook.show();
    EXPECT_EQ(m_new->actions(), QList<QAction*>{m_labNew});
    EXPECT_EQ(m_bar.actions().size(), 3);
}

TEST_F(ContainerMenusTest, AModulesChangedMenuIsMergedAnew)
{
    m_casebook.show();
    TZVdaModule& lab = ModuleOf(m_casebook, TModuleID::miLab);
    QAction* result = lab.MenuCreate().addAction(QStringLiteral("Lab result"));
    // Takes the old item out of the module's menu only. It still stands in the bar's "New" menu,
    // so the renewed merge has to remove what it put there earlier and cannot go by what the
    // module holds now.
    lab.MenuCreate().removeAction(m_labNew);

    lab.NotifyMenuChanged();

    EXPECT_EQ(m_new->actions(), QList<QAction*>{result});
}

TEST_F(ContainerMenusTest, OnlyTheModulesOfTheContainersKindMerge)
{
    // Held by pointer so that it can be freed while the bar lives on. The fixture's casebook has
    // the same bar but stays hidden, so its lab items must not turn up.
    auto myWork = std::make_unique<TZVFramesetContainer>(nullptr, ContainerType::ctUser, m_registry);
    ModuleOf(*myWork, TModuleID::miTimeSerie).MenuVisa().addAction(QStringLiteral("Time series"));
    myWork->SetMainMenuBar(&m_bar);
    myWork->show();

    QStringList overviews;
    for (const QAction* entry : m_overviews->actions())
        overviews.append(entry->text());
    EXPECT_EQ(overviews, QStringList{QStringLiteral("Time series")}) << "the lab of My work has no items";
    EXPECT_NE(myWork->DebugMenu().indexOf(QLatin1String("&Overviews: ")), -1) << myWork->DebugMenu().toStdString();

    // Freed while still shown, without a hide() before it, so the destruction itself has to take
    // the entries out.
    myWork.reset();
    EXPECT_TRUE(m_overviews->actions().isEmpty()) << "a freed container leaves nothing behind";
}

// Module menus, merged in turn into a bar's "Overviews", whose entries are "name" or "name@position".
TEST(ModuleMenuMergeTest, AnEntryWithAPositionStandsThereWhateverIsMergedAfterIt)
{
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> modules;
        QStringList order;
    };
    const Case cases[] = {
        {"merged first", {{"ToDo@2"}, {"Lab", "Lab watch"}, {"Xray"}}, {"Lab", "Lab watch", "ToDo", "Xray"}},
        {"merged last", {{"Lab", "Lab watch", "Xray"}, {"ToDo@2"}}, {"Lab", "Lab watch", "ToDo", "Xray"}},
        {"a short menu puts it last", {{"ToDo@2"}, {"Lab"}}, {"Lab", "ToDo"}},
        {"positions keep their order", {{"Late@1"}, {"Lab", "Xray"}, {"Early@0"}}, {"Early", "Late", "Lab", "Xray"}},
        {"without positions the merge order", {{"Xray"}, {"Lab"}}, {"Xray", "Lab"}},
    };
    for (const Case& test : cases) {
        QMenuBar bar;
        QMenu* overviews = bar.addMenu(QStringLiteral("&Overviews"));
        overviews->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
        // Keeps the module menus, and with them the merged actions, alive until Unmerge. Holding
        // them by pointer means that a growing vector does not move the menus themselves.
        std::vector<std::unique_ptr<QMenu>> menus;
        TModuleMenuMerge merge;
        for (const std::vector<const char*>& entries : test.modules) {
            auto& menu = menus.emplace_back(std::make_unique<QMenu>());
            QMenu* visa = menu->addMenu(QStringLiteral("Overviews"));
            visa->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
            for (const char* entry : entries) {
                const QStringList parts = QString::fromLatin1(entry).split(u'@');
                QAction* action = visa->addAction(parts.first());
                // Only entries written with "@" get the position property; the others keep the
                // order in which they are merged.
                if (parts.size() == 2)
                    action->setProperty(kMenuItemIndexProperty, parts.last().toInt());
            }
            // Every menu goes in under the same module ID, so the order found cannot stem from the
            // ID.
            merge.Merge(bar, *menu, TModuleID::miToDo);
        }
        QStringList order;
        for (const QAction* entry : overviews->actions())
            order.append(entry->text());
        EXPECT_EQ(order, test.order) << test.what;
        merge.Unmerge();
        EXPECT_TRUE(overviews->actions().isEmpty()) << test.what;
    }
}

// Module menus whose category submenus ("NewPatAdm" with group index 41 under mnuCreate) share
// the bar's "New" submenu of that group, made by the merge for as long as it is merged.
TEST(ModuleMenuMergeTest, CategorySubmenusOfModulesShareOneSubmenuOfTheBarsMenu)
{
    QMenuBar bar;
    QMenu* newMenu = bar.addMenu(QStringLiteral("&New"));
    newMenu->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupCreate);
    // Builds a module menu with one "New" group holding an optional plain item and then the
    // category submenu. A null plainItem leaves the plain item out.
    const auto moduleMenu = [](std::initializer_list<const char*> patientItems, const char* plainItem) {
        auto menu = std::make_unique<QMenu>();
        QMenu* create = menu->addMenu(QStringLiteral("ModuleMenuNew"));
        create->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupCreate);
        if (plainItem)
            create->addAction(QString::fromLatin1(plainItem));
        QMenu* category = create->addMenu(QStringLiteral("Patientadministration"));
        category->setObjectName(QStringLiteral("NewPatAdm"));
        category->menuAction()->setObjectName(QStringLiteral("NewPatAdm"));
        category->menuAction()->setProperty(kMenuGroupIndexProperty, 41);
        for (const char* item : patientItems)
            category->addAction(QString::fromLatin1(item));
        return menu;
    };
    // The three menus are declared before the merge and so outlive it, which the merged actions
    // they own depend on.
    const auto bill = moduleMenu({"Bill"}, nullptr);
    const auto absence = moduleMenu({"Absence"}, "Letter");
    const auto empty = moduleMenu({}, "Note");
    TModuleMenuMerge merge;
    merge.Merge(bar, *bill, TModuleID::miEconomyDk);
    merge.Merge(bar, *absence, TModuleID::miAbsence);
    merge.Merge(bar, *empty, TModuleID::miYellowNote);

    QStringList entries;
    for (const QAction* entry : newMenu->actions()) {
        if (!entry->menu()) {
            entries << entry->text();
            continue;
        }
        EXPECT_TRUE(IsMergedCategory(*entry));
        EXPECT_EQ(entry->property(kMenuGroupIndexProperty).toInt(), 41);
        EXPECT_EQ(MergedModuleOf(*entry), std::nullopt) << "the category is no module's";
        // Dereferencing the module ID requires that each item in the category is tagged with its
        // own module, although the category that holds them belongs to none.
        for (const QAction* item : entry->menu()->actions())
            entries << entry->text() + u'/' + item->text() + u'@' + QString::number(int(*MergedModuleOf(*item)));
    }
    // Bill's merge makes the category first, so Absence joins it there, ahead of Letter, even
    // though Letter comes before the category in its own menu. The third module adds just Note.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Patientadministration/Bill@%1").arg(int(TModuleID::miEconomyDk)),
                                    QStringLiteral("Patientadministration/Absence@%1").arg(int(TModuleID::miAbsence)),
                                    QStringLiteral("Letter"), QStringLiteral("Note")}))
        << "one category submenu; an empty one is left out";
    EXPECT_EQ(bar.actions().size(), 1);

    // Watches the submenu made by the merge, which has to be deleted within Unmerge itself, as no
    // deferred deletes are delivered here.
    const QPointer<QMenu> category = newMenu->actions().first()->menu();
    merge.Unmerge();
    EXPECT_TRUE(newMenu->actions().isEmpty());
    EXPECT_TRUE(category.isNull()) << "the merge's category goes with it";
    // The search by type QMenu finds the module's own submenu, not the action of the same name. It
    // still has Bill, so merging lists an item in the bar without taking it from the module.
    EXPECT_EQ(bill->findChild<QMenu*>(QStringLiteral("NewPatAdm"))->actions().size(), 1) << "the module keeps its items";
}

} // namespace
} // namespace qor::test
