/*
 * Checks the planner's settings accessors, the view record, and the way named views travel through
 * the settings tree and back. The first tests need no more than a new tree or bare planner grids.
 * StoredPlannerViewsTest runs on the server fixture, because loading views asks a units cache
 * which units have a planner. Every test that needs a tree builds its own, so no stored value
 * carries over from one to the next.
 */
#include "PlannerServerFixture.h"
#include "PlannerSettings.h"
#include "RegItem.h"
#include "SPDay.h"
#include "SPMonth.h"
#include "ZVUnitsCache.h"
#include "ZvStoredPlannerView.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

std::unique_ptr<TRegItem> NewTree()
{
    return std::make_unique<TRegItem>(QStringLiteral("settings"));
}

TEST(PlannerSettingsTest, AUserWithoutSettingsGetsTheDefaults)
{
    auto tree = NewTree();
    TRegItem* root = PlannerSettingsRoot(*tree);
    EXPECT_EQ(tree->Find("dbUser\\Module\\miPlanner"), root);
    // The second call has to find the item the first one made, or settings written through one
    // root would be missing from the other.
    EXPECT_EQ(PlannerSettingsRoot(*tree), root) << "made once";
    const TZVPlannerSettings settings(root);
    EXPECT_EQ(settings.GetWorkDayStart(), QTime(8, 0));
    EXPECT_EQ(settings.GetWorkDayEnd(), QTime(17, 0));
    EXPECT_EQ(settings.GetOverviewResolution(), 3);
    EXPECT_EQ(settings.GetMacroModuleID(), -1);
    EXPECT_EQ(settings.GetDoubleClickAction(), 0);
    EXPECT_EQ(settings.GetPatCodeDisplay(), 0);
    EXPECT_TRUE(settings.GetAppWhy());
    EXPECT_TRUE(settings.GetAppOtherUnitShowGrayed());
    // Five flags share one check, so a failure tells that one of them is on but not which.
    EXPECT_FALSE(settings.GetShowPatAge() || settings.GetAppShowToDO() || settings.GetPatNotifyByDefault() ||
                 settings.GetPatArrivedOnOpenCaseBook() || settings.GetPatArrivedOnSendToModule());
}

TEST(PlannerSettingsTest, WorkingHoursAreStoredInMinutesAndABadValueFallsBack)
{
    auto tree = NewTree();
    TZVPlannerSettings settings(PlannerSettingsRoot(*tree));
    settings.SetWorkDayEnd(QTime(16, 45, 30));
    // 16:45 is 16 * 60 + 45 = 1005 minutes; the 30 seconds are lost, so the time reads back as
    // 16:45.
    EXPECT_EQ(settings.ReadInteger("WorkDayEnd", 0), 1005);
    EXPECT_EQ(settings.GetWorkDayEnd(), QTime(16, 45));
    // A day has 1440 minutes, so 1500 is no time of day and the getter returns its default of
    // 8:00.
    settings.WriteInteger("WorkDayStart", 1500);
    EXPECT_EQ(settings.GetWorkDayStart(), QTime(8, 0));
    settings.SetAppWhy(false);
    EXPECT_EQ(settings.ReadInteger("AppWhy", -1), 0);
    EXPECT_FALSE(settings.GetAppWhy());
}

TEST(StoredPlannerViewTest, ResourcesGrowWithMinusOneAndOutOfRangeGivesMinusOne)
{
    TzvStoredPlannerView view;
    EXPECT_EQ(view.Name, "DefaultPlanner");
    // Growing to index 2 fills 0 and 1 with -1. The unit list stays empty, so the unit at 2 is -1
    // because it is out of range.
    view.SetResourceID(2, 100007);
    EXPECT_EQ(view.ResourceCount(), 3);
    EXPECT_EQ(view.GetResourceID(0), -1);
    EXPECT_EQ(view.GetResourceID(2), 100007);
    EXPECT_EQ(view.GetUnitID(2), -1);
    EXPECT_EQ(view.GetResourceID(3), -1);
    view.Clear();
    EXPECT_EQ(view.Kind, TzvStoredPlannerView::kNone);
    EXPECT_EQ(view.Index, -1);
    EXPECT_EQ(view.ResourceCount(), 0);
}

TEST(StoredPlannerViewTest, AssignFromAGridTakesItsKindResourcesAndScale)
{
    TSPMonthPlanner month;
    // The show mode decides between the two month kinds: free slots give 5 where appointments give
    // 2.
    month.SetShowMode(TSPMonthPlanner::kShowFreeSlots);
    TSPPlannerResource resource;
    resource.UnitID = 4;
    resource.ResourceID = 100002;
    month.AddResource(resource);
    TzvStoredPlannerView view;
    view.Assign(month);
    EXPECT_EQ(view.Kind, 5);
    EXPECT_EQ(view.DayCount, -1);
    EXPECT_TRUE(view.TimeScaleAuto);
    EXPECT_EQ(view.GetResourceID(0), 100002);
    EXPECT_EQ(view.GetUnitID(0), 4);

    TSPDayPlanner days;
    days.SetDayCount(1);
    days.SetTimeScale(TSPTimeScale::ts15Minutes);
    // The same record is used again, so this also shows that a second Assign replaces the month's
    // -1 days, its automatic scale and its resource.
    view.Assign(days);
    EXPECT_EQ(view.Kind, 0);
    EXPECT_EQ(view.DayCount, 1);
    EXPECT_EQ(view.TimeScale, quint8(TSPTimeScale::ts15Minutes));
    EXPECT_FALSE(view.TimeScaleAuto);
    EXPECT_EQ(view.ResourceCount(), 0);

    TzvStoredPlannerView copy;
    copy.Assign(view);
    EXPECT_EQ(copy.DayCount, 1);
    EXPECT_EQ(copy.TimeScale, view.TimeScale);
}

class StoredPlannerViewsTest : public test::PlannerServerTest {};

TEST_P(StoredPlannerViewsTest, ViewsAreWrittenByNameAndLoadWithoutUnitsThatHaveNoPlanner)
{
    auto tree = NewTree();
    TRegItem* root = PlannerSettingsRoot(*tree);
    TzvStoredPlannerView first;
    first.Name = "Reception";
    first.Kind = 3;
    first.AddResource(m_norrby, m_anna);
    // The middle resource belongs to a unit without a planner; the loader has to drop it and keep
    // its neighbours.
    first.AddResource(m_kontor, m_anna);
    first.AddResource(m_norrby, 100000 + m_room);
    // Same name but five days. It is written after the first, so the shared folder ends up with
    // its values.
    TzvStoredPlannerView twin = first;
    twin.DayCount = 5;
    TzvStoredPlannerView monthly;
    monthly.Name = "Month";
    monthly.Kind = 5;
    WriteStoredPlannerViews(*root, {first, twin, monthly});
    ASSERT_NE(root->Find("PlannerViews\\View_Reception"), nullptr);
    EXPECT_EQ(root->Find("PlannerViews")->Count(), 2) << "two views of one name share a folder";
    EXPECT_EQ(root->Find("PlannerViews\\View_Reception\\TimeScaleAuto")->Value().toString(), "0");
    // Overwrites the stored 5 with a kind the loader does not accept, which has to come back as 0.
    TZVCustomSettings(root).WriteInteger("PlannerViews\\View_Month\\PlannerTypeOrd", 4);

    TzvUnitsCache units(Anna());
    const QList<TzvStoredPlannerView> views = LoadStoredPlannerViews(*root, units);
    ASSERT_EQ(views.size(), 2);
    EXPECT_EQ(views[0].Name, "Reception");
    EXPECT_EQ(views[0].Index, 0);
    // Five days are the twin's; the first view had the default of 3.
    EXPECT_EQ(views[0].DayCount, 5);
    EXPECT_EQ(views[0].Kind, 3);
    ASSERT_EQ(views[0].ResourceCount(), 2) << "Kontor has no planner";
    // Written as number 2, this resource moves to index 1 once the one of Kontor is gone.
    EXPECT_EQ(views[0].GetResourceID(1), 100000 + m_room);
    EXPECT_EQ(views[1].Kind, 0) << "kind 4 loads as 0";
}

TEST_P(StoredPlannerViewsTest, TheAutomaticTimeScaleReadsBothBooleanForms)
{
    auto tree = NewTree();
    TRegItem* root = PlannerSettingsRoot(*tree);
    TzvStoredPlannerView view;
    view.Name = "Days";
    view.AddResource(m_norrby, m_anna);
    WriteStoredPlannerViews(*root, {view});
    TzvUnitsCache units(Anna());
    const struct {
        const char* stored;
        bool automatic;
    } cases[] = {{"-1", true}, {"True", true}, {"0", false}, {"False", false}};
    for (const auto& test : cases) {
        // The writer stores the flag as "-1" or "0", so the word forms are put into the tree by
        // hand. Each round overwrites the value of the round before.
        TZVCustomSettings(root).WriteString("PlannerViews\\View_Days\\TimeScaleAuto", test.stored);
        const QList<TzvStoredPlannerView> views = LoadStoredPlannerViews(*root, units);
        ASSERT_EQ(views.size(), 1);
        EXPECT_EQ(views[0].TimeScaleAuto, test.automatic) << test.stored;
    }
}

// Runs each TEST_P of the suite once for every backend.
INSTANTIATE_TEST_SUITE_P(Backends, StoredPlannerViewsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
