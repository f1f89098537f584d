/*
 * Checks the waiting list rules as plain functions, mostly through tables of input and expected
 * result. Dates are passed in as arguments, so nothing depends on the clock. The filter is tested
 * by applying it to a small in-memory DataSet and listing the rows left, and the bus strings by
 * leaving out or changing one part at a time.
 */
#include "DataSet.h"
#include "WaitingListRules.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace WaitingList;

// A fixed day stands in for today, so the expected counts stay the same whenever the tests run.
const QDate kToday(2026, 3, 4);

// One date feeds both columns, whose signs are opposite: five days ago is "5" waited and "-5"
// left.
TEST(WaitingListRulesTest, DayCountsOfTheWaitedAndLeftColumns)
{
    // Only the calendar day counts: 09:00 five days ago is still 5, and 23:00 today is 0 and not
    // overdue. A {} time is an invalid QTime, which QDateTime takes as midnight.
    const struct {
        QDateTime date;
        QString waited;
        QString left;
        bool overdue;
    } cases[] = {
        {QDateTime(kToday.addDays(-5), QTime(9, 0)), "5", "-5", true},
        {QDateTime(kToday.addDays(3), {}), "-3", "3", false},
        {QDateTime(kToday.addDays(-1), {}), "1", "-1", true},
        {QDateTime(kToday, QTime(23, 0)), "0", "0", false},
        {QDateTime(), "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        EXPECT_EQ(WaitedText(c.date, kToday), c.waited);
        const LeftDays left = LeftText(c.date, kToday);
        EXPECT_EQ(left.text, c.left);
        EXPECT_EQ(left.overdue, c.overdue);
    }
}

TEST(WaitingListRulesTest, AnEntryIsCurrentFromItsCallBookMoment)
{
    const QDateTime midnight = kToday.startOfDay();
    EXPECT_TRUE(IsCurrent(midnight, midnight)) << "from 00:00 on";
    EXPECT_TRUE(IsCurrent(midnight, midnight.addSecs(3600)));
    // One second before the moment is still too early, while the moment itself already counts.
    EXPECT_FALSE(IsCurrent(midnight, midnight.addSecs(-1)));
    EXPECT_FALSE(IsCurrent(midnight.addDays(1), midnight.addSecs(12 * 3600)));
}

TEST(WaitingListRulesTest, TheFilterFollowsThePriorityAndCategoryChoices)
{
    DataSet entries;
    entries.AddFieldDef({QStringLiteral("Priority"), FieldType::String, 1, false});
    entries.AddFieldDef({QStringLiteral("CategoryID"), FieldType::Integer, 0, false});
    // The rows mix a null, a 0 and two real categories, so "no category" can be told from "all
    // categories".
    const struct {
        const char* priority;
        QVariant category;
    } rows[] = {{"H", QVariant()}, {"N", 7}, {"H", 7}, {"L", 0}, {"N", 8}};
    for (const auto& row : rows) {
        entries.Append();
        entries.FieldByName("Priority").SetAsString(row.priority);
        entries.FieldByName("CategoryID").SetValue(row.category);
        entries.Post();
    }
    // Lists the visible rows as priority followed by category, or answers nullopt when there is no
    // filter to apply.
    const auto shown = [&entries](int priorityIndex, int categoryId) -> std::optional<QStringList> {
        const std::optional<RecordFilter> filter = EntryFilter(priorityIndex, categoryId);
        if (!filter)
            return std::nullopt;
        entries.SetFilter(*filter);
        entries.SetFiltered(true);
        QStringList seen;
        for (entries.First(); !entries.Eof(); entries.Next())
            seen << entries.FieldByName("Priority").AsString() + entries.FieldByName("CategoryID").AsString();
        // Filtering is switched off again so that each call starts from all the rows.
        entries.SetFiltered(false);
        return seen;
    };
    EXPECT_EQ(shown(0, kAllCategories), std::nullopt) << "both all: no filter";
    // The null category prints as nothing and the 0 as "0", hence "H" beside "L0".
    EXPECT_EQ(shown(0, kNoCategory), QStringList({"H", "L0"})) << "a null or 0 category is none";
    EXPECT_EQ(shown(1, kAllCategories), QStringList({"H", "H7"}));
    EXPECT_EQ(shown(2, 7), QStringList({"N7"}));
    // The only "L" row has category 0, so low priority within category 7 leaves an empty list,
    // which differs from nullopt.
    EXPECT_EQ(shown(3, 7), QStringList());
}

TEST(WaitingListRulesTest, BusStringsAboutTheListAndTheirEntryIds)
{
    const QString entry = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    // Each false case misses one of the three conditions: the list id, "New" or "Update", or
    // "Waiting".
    const struct {
        QString text;
        int listId;
        bool about;
    } cases[] = {
        {"Update;Waiting;WLstID1;" + entry, 1, true},  {"New;Waiting;WLstID12;" + entry, 12, true},
        {"Update;Waiting;WLstID12;" + entry, 1, true}, // a substring test
        {"Update;Waiting;WLstID2;" + entry, 1, false}, {"Delete;Waiting;WLstID1;" + entry, 1, false},
        {"Update;Planner;WLstID1;" + entry, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAboutList(c.text, c.listId), c.about) << c.text.toStdString() << " list " << c.listId;
    EXPECT_EQ(EntryIdOf("Update;Waiting;WLstID1;" + entry), entry);
    // Both braces are present but in the wrong order, so there is no id to take out.
    EXPECT_EQ(EntryIdOf("Update;Waiting;WLstID1;}x{"), QString());
    EXPECT_EQ(EntryIdOf("Update;Waiting;WLstID1;"), QString());
}

} // namespace
} // namespace qor
