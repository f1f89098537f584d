/*
 * Checks how named planner views pass between the settings tree, the running planner module, its
 * menu and its settings page. The tests on named views write them with Store first and then call
 * StartMessages, after which they compare the module's list, the menu entries and the tree under
 * Root(). That tree is the state shared by the helpers and the module, so a change made through
 * the module can be read back from it directly.
 */
#include "PlannerModuleFixture.h"
#include "PlannerSettings.h"
#include "planner_Settings.h"
#include "ZVCustomSettings.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The named views of anna's planner module, in her settings tree.
class PlannerStoredViewsTest : public test::PlannerModuleServerTest {
protected:
    void SetUp() override
    {
        PlannerModuleServerTest::SetUp();
        // Together these two ids form the column (m_unit, m_anna), the one the tests expect to
        // survive loading.
        m_anna = m_frameData.LoginUser().ID();
        m_unit = m_frameData.UnitID();
    }

    TRegItem& Root() { return m_module.SettingsRoot(); }

    // A view of the columns (unit, column id) under its name.
    void Store(const QString& name, const QList<std::pair<int, int>>& columns)
    {
        // The list is loaded, extended and written back as a whole, so a view such as "Mine" is
        // still there after further calls.
        QList<TzvStoredPlannerView> views = LoadStoredPlannerViews(Root(), m_module.UnitsCache());
        TzvStoredPlannerView view;
        view.Name = name;
        for (const auto& [unit, column] : columns)
            view.AddResource(unit, column);
        views.append(view);
        WriteStoredPlannerViews(Root(), views);
    }

    // The planner's overviews in "My work"'s menu, where the named views follow.
    QMenu& PlannerMenu()
    {
        QMenu* menu = m_module.GetMainMenu()->findChild<QMenu*>(QStringLiteral("Planner1"));
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // Picks the named views out of the menu by the prefix of their object names, since the menu
    // holds other entries too; the texts come in menu order.
    QStringList MenuNames()
    {
        QStringList names;
        for (QAction* item : PlannerMenu().actions())
            if (item->objectName().startsWith(QLatin1String("actNamedPlannerOverView")))
                names << item->text();
        return names;
    }

    int m_anna = 0;
    int m_unit = 0;
};

TEST_F(PlannerStoredViewsTest, ViewsWithoutAPlannerColumnAreDroppedAndTheOthersListedInTheMenu)
{
    constexpr int kUnknownUnit = 987654;
    // One of the two columns has a known unit, so the view stays with a single column.
    Store(QStringLiteral("Mine"), {{m_unit, m_anna}, {kUnknownUnit, 5}});
    // Its only column has an unknown unit, so the whole view goes: three are stored and two
    // remain.
    Store(QStringLiteral("Elsewhere"), {{kUnknownUnit, m_anna}});
    Store(QStringLiteral("Temporary_Created_User_View"), {{m_unit, m_anna}});
    m_module.StartMessages();
    ASSERT_EQ(m_module.StoredViews().size(), 2);
    EXPECT_EQ(m_module.StoredViews()[0].ResourceCount(), 1) << "the column of an unknown unit is left out";
    EXPECT_EQ(MenuNames(), QStringList({"Mine", "Temporary_Created_User_View"}));
    ASSERT_NE(m_module.FindStoredView(QStringLiteral("Mine")), nullptr);
    // The temporary view counts in StoredViews and shows in the menu, yet a lookup by its name
    // finds nothing.
    EXPECT_EQ(m_module.FindStoredView(QStringLiteral("Temporary_Created_User_View")), nullptr)
        << "the view \"Show in new view\" is never a named one";

    // Emptied so that the single command expected below can only come from triggering the menu
    // entry.
    executed.clear();
    for (QAction* item : PlannerMenu().actions())
        if (item->text() == QLatin1String("Mine"))
            item->trigger();
    ASSERT_EQ(executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(executed.front());
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("StoredViewName")), "Mine");
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("ViewType")), "vPlannerItem");
}

TEST_F(PlannerStoredViewsTest, RenamingAndDeletingWriteTheViewsAtOnce)
{
    Store(QStringLiteral("Mine"), {{m_unit, m_anna}});
    m_module.StartMessages();
    ASSERT_TRUE(m_module.RenameStoredView(QStringLiteral("Mine"), QStringLiteral("Ours")));
    // A view's folder is "View_" plus its name, so renaming has to move the folder as well as
    // change the menu text.
    EXPECT_NE(Root().Find(QStringLiteral("PlannerViews\\View_Ours")), nullptr);
    EXPECT_EQ(Root().Find(QStringLiteral("PlannerViews\\View_Mine")), nullptr);
    EXPECT_EQ(MenuNames(), QStringList({"Ours"}));
    // The old name no longer matches a view, so deleting it reports false and leaves "Ours" in
    // place.
    EXPECT_FALSE(m_module.DeleteStoredView(QStringLiteral("Mine")));
    ASSERT_TRUE(m_module.DeleteStoredView(QStringLiteral("Ours")));
    EXPECT_EQ(Root().Find(QStringLiteral("PlannerViews")), nullptr) << "the only view is gone with its folder";
    EXPECT_TRUE(MenuNames().isEmpty());
}

TEST_F(PlannerStoredViewsTest, TheOverviewsLastLayoutIsWrittenUnderItsPath)
{
    TzvStoredPlannerView view;
    view.Name = QStringLiteral("Last");
    view.AddResource(m_unit, m_anna);
    m_module.WriteStoredView(view, QStringLiteral("DefaultView"));
    // The path passed in decides the folder, not the view's name "Last". Columns are numbered from
    // 0, and the default of -1 shows up a missing entry.
    EXPECT_EQ(TZVCustomSettings(&Root()).ReadInteger(QStringLiteral("DefaultView\\Resources\\ResID_0"), -1), m_anna);
}

// "My planner" is the user's own column on one day, at the default time scale of the settings.
TEST_F(PlannerStoredViewsTest, TheOwnPlannerViewTakesTheDefaultTimeScaleOfTheSettings)
{
    // Two different values show that the time scale is read from the settings on each call and is
    // not a constant.
    for (const int timeScale : {0, 5}) {
        TZVPlannerSettings(&Root()).SetOverviewResolution(timeScale);
        const TzvStoredPlannerView own = m_module.OwnPlannerView();
        EXPECT_EQ(own.TimeScale, timeScale);
        EXPECT_EQ(own.Index, -5);
        EXPECT_EQ(own.Name, "My planner");
        EXPECT_EQ(own.DayCount, 1);
        ASSERT_EQ(own.ResourceCount(), 1);
        EXPECT_EQ(own.GetResourceID(0), m_anna);
        EXPECT_EQ(own.GetUnitID(0), m_unit);
    }
}

TEST_F(PlannerStoredViewsTest, TheSettingsCommandGivesThePlannersPageWithTheNamedViews)
{
    Store(QStringLiteral("Mine"), {{m_unit, m_anna}});
    m_module.StartMessages();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(TModuleCommand::mcSettings);
    // Passed in as null and set by CreateFrameForCommand, which hands the page back through this
    // argument.
    QWidget* frame = nullptr;
    m_module.CreateFrameForCommand(nullptr, frame, command);
    // The cast gives null for a frame of another type, which the next check catches; otherwise the
    // page is deleted when the test ends.
    std::unique_ptr<TZVplannerSettingsFrame> page(qobject_cast<TZVplannerSettingsFrame*>(frame));
    ASSERT_NE(page, nullptr);
    page->ActivatePage();
    auto* views = page->findChild<QListWidget*>(QStringLiteral("ListView1"));
    ASSERT_EQ(views->count(), 1);
    // Changing the item's text acts like an edit in the list, and the module has the new name
    // without a separate save step.
    views->item(0)->setText(QStringLiteral("Ours"));
    EXPECT_EQ(m_module.StoredViewNames(), QStringList({"Ours"}));
}

} // namespace
} // namespace qor
