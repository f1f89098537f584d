/*
 * Checks the plan of a case in memory: how edits renumber its occasions and activities, how a plan
 * survives being written to data sets and read back, and how a stored template turns into a plan.
 * ThreeOccasions builds the same starting plan for the edit cases and the round trip. Positions
 * flattens a plan to a list of strings, so one comparison covers order, stored numbers and which
 * occasion an activity belongs to.
 */
#include "CasePlan.h"
#include "CasePlanFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "OccasionTemplateFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// "name@occasion.activity" of every activity, and "name@occasion" of every occasion, in plan order.
QStringList Positions(const TCasePlan& plan)
{
    // The numbers are taken from the sort order fields, not from the loop position, so an item
    // that stands in the right place but kept an old number still makes the comparison fail.
    QStringList positions;
    for (const TOccasion& occasion : plan.Occasions()) {
        positions << occasion.Name + QStringLiteral("@%1").arg(occasion.SortOrder);
        for (const TActivity& activity : occasion.Activities)
            positions << activity.Name + QStringLiteral("@%1.%2").arg(activity.SortOrderOcc).arg(activity.SortOrder);
    }
    return positions;
}

// Occasions A, B, C with activities a1 a2, b1, c1 c2.
TCasePlan ThreeOccasions()
{
    // Occasions are added before activities because AddActivity takes the index of an existing
    // occasion; an index with none behind it is refused, as the last case of the table below
    // shows.
    TCasePlan plan;
    for (const char* name : {"A", "B", "C"})
        plan.AddOccasion({.Name = QString::fromLatin1(name)});
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it are converted to that type.
    for (const auto& [occasion, name] : {std::pair{0, "a1"}, {0, "a2"}, {1, "b1"}, {2, "c1"}, {2, "c2"}})
        plan.AddActivity(occasion, {.Name = QString::fromLatin1(name)});
    return plan;
}

TEST(CasePlanTest, ChangesKeepThePositionsWithoutGapsAndTheActivitiesWithTheirOccasion)
{
    const struct {
        const char* what;
        std::function<bool(TCasePlan&)> change; // false for a refused move
        bool done;
        // The full list after the change. For a refused change it equals the starting list, so a
        // change that returns false but still alters the plan is caught.
        QStringList positions;
    } cases[] = {
        {"delete the middle occasion",
         [](TCasePlan& p) {
             // Removes B together with b1. C moves from 2 to 1, and its activities follow from 2.0
             // and 2.1 to 1.0 and 1.1. The lambda returns true itself, so the positions alone
             // decide this case.
             p.DeleteOccasion(1);
             return true;
         },
         true,
         {"A@0", "a1@0.0", "a2@0.1", "C@1", "c1@1.0", "c2@1.1"}},
        {"delete the first activity",
         [](TCasePlan& p) {
             // Removes c1 from the occasion at index 2, so c2 closes the gap and goes from 2.1 to
             // 2.0.
             p.DeleteActivity(2, 0);
             return true;
         },
         true,
         {"A@0", "a1@0.0", "a2@0.1", "B@1", "b1@1.0", "C@2", "c2@2.0"}},
        {"move the last occasion up",
         [](TCasePlan& p) { return p.MoveOccasion(2, -1); },
         true,
         {"A@0", "a1@0.0", "a2@0.1", "C@1", "c1@1.0", "c2@1.1", "B@2", "b1@2.0"}},
        {"move an activity down",
         [](TCasePlan& p) { return p.MoveActivity(0, 0, 1); },
         true,
         {"A@0", "a2@0.0", "a1@0.1", "B@1", "b1@1.0", "C@2", "c1@2.0", "c2@2.1"}},
        {"move the first occasion up",
         [](TCasePlan& p) { return p.MoveOccasion(0, -1); },
         false,
         {"A@0", "a1@0.0", "a2@0.1", "B@1", "b1@1.0", "C@2", "c1@2.0", "c2@2.1"}},
        {"move the last activity down",
         [](TCasePlan& p) { return p.MoveActivity(2, 1, 1); },
         false,
         {"A@0", "a1@0.0", "a2@0.1", "B@1", "b1@1.0", "C@2", "c1@2.0", "c2@2.1"}},
        {"add an activity to no occasion",
         [](TCasePlan& p) { return p.AddActivity(5, {.Name = "x"}) >= 0; },
         false,
         {"A@0", "a1@0.0", "a2@0.1", "B@1", "b1@1.0", "C@2", "c1@2.0", "c2@2.1"}},
    };
    for (const auto& c : cases) {
        // Each case gets a new plan, so the indexes in the table refer to the untouched
        // arrangement and no case depends on an earlier one.
        TCasePlan plan = ThreeOccasions();
        EXPECT_EQ(c.change(plan), c.done) << c.what;
        EXPECT_EQ(Positions(plan), c.positions) << c.what;
    }
}

TEST(CasePlanTest, APlanWrittenToRowsReadsBackTheSameAndATemplateGivesActiveItemsWithItsDescriptions)
{
    TCasePlan plan = ThreeOccasions();
    plan.ReplaceOccasion(1, {.Name = QStringLiteral("B"),
                             .Status = CasePlanFacade::csEnded,
                             .Deviation = true,
                             .Date = QDate(2026, 3, 4),
                             .Comment = QStringLiteral("done")});
    // Keeps the name c2 and adds a module text, which has to come back unchanged, separators
    // included.
    plan.ReplaceActivity(2, 1, {.Name = QStringLiteral("c2"), .Module = QStringLiteral("miGrowth;mcNew;vsNew:-1:")});
    DataSet occasions;
    DataSet activities;
    // The data sets start without columns; the facade's field definitions must be added before
    // WriteTo can fill rows.
    for (const FieldDef& def : CasePlanFacade::OccasionFields())
        occasions.AddFieldDef(def);
    for (const FieldDef& def : CasePlanFacade::ActivityFields())
        activities.AddFieldDef(def);
    plan.WriteTo(occasions, activities);

    const TCasePlan read = TCasePlan::FromCase(occasions, activities);
    // Compared with the plan itself and not with a literal list, so this checks the round trip
    // alone and not what the replacements above did to the plan.
    EXPECT_EQ(Positions(read), Positions(plan));
    EXPECT_EQ(read.Occasion(1)->Date, QDate(2026, 3, 4));
    EXPECT_TRUE(read.Occasion(1)->Deviation);
    EXPECT_EQ(read.Occasion(1)->Status, CasePlanFacade::csEnded);
    EXPECT_EQ(read.Activity(2, 1)->Module, QStringLiteral("miGrowth;mcNew;vsNew:-1:"));
    // a1 was never given a date, and a missing date must read back as an invalid one, not as some
    // default day.
    EXPECT_FALSE(read.Activity(0, 0)->Date.isValid());

    using namespace OccasionTemplateFacade;
    DataSet templateOccasions;
    DataSet templateActivities;
    for (const FieldDef& def : TemplateOccasionFields())
        templateOccasions.AddFieldDef(def);
    for (const FieldDef& def : TemplateActivityFields())
        templateActivities.AddFieldDef(def);
    // Stored out of order: the plan follows the sort orders.
    for (const auto& [sort, name] : {std::pair{1, "Doctor"}, {0, "Nurse"}}) {
        templateOccasions.Append();
        templateOccasions.FieldByName(Fields::kSortOrder).SetValue(sort);
        templateOccasions.FieldByName(Fields::kName).SetAsString(QString::fromLatin1(name));
        templateOccasions.FieldByName(Fields::kDescription).SetAsString(QStringLiteral("about ") + QString::fromLatin1(name));
        templateOccasions.Post();
    }
    templateActivities.Append();
    templateActivities.FieldByName(Fields::kSortOrderOcc).SetValue(1);
    templateActivities.FieldByName(Fields::kSortOrder).SetValue(0);
    templateActivities.FieldByName(Fields::kName).SetAsString(QStringLiteral("Lungs"));
    templateActivities.FieldByName(Fields::kModule).SetAsString(QStringLiteral("miLab;mcNew;vsNew:-1:"));
    templateActivities.Post();

    const TCasePlan fromTemplate = TCasePlan::FromTemplate(templateOccasions, templateActivities);
    EXPECT_EQ(Positions(fromTemplate), QStringList({"Nurse@0", "Doctor@1", "Lungs@1.0"}));
    EXPECT_EQ(fromTemplate.Occasion(1)->Comment, QStringLiteral("about Doctor"));
    // No template row sets a status, so the active status comes from FromTemplate.
    EXPECT_EQ(fromTemplate.Occasion(1)->Status, CasePlanFacade::csActive);
    EXPECT_EQ(fromTemplate.Activity(1, 0)->Module, QStringLiteral("miLab;mcNew;vsNew:-1:"));
}

} // namespace
} // namespace qor
