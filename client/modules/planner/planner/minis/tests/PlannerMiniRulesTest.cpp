/*
 * Runs the mini panel rules over tables of cases, with plan items built in memory and the current
 * time passed in, so neither a server nor a widget is needed. Each table holds cases on both sides
 * of a decision.
 */
#include "DateUtils.h"
#include "PlannerMiniRules.h"
#include "SPPlanItem.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A fixed date keeps the results independent of the day the test runs.
const QDate kToday(2026, 3, 4);

TEST(PlannerMiniRulesTest, TheRestOfTodayKeepsWhatHasNotEndedAndTheDaysAllDayItems)
{
    const QDateTime now(kToday, QTime(11, 0));
    struct Case {
        const char* what;
        QDateTime start;
        QDateTime stop;
        bool allDay;
        int user;
        bool taken;
    };
    // Against 11:00, an end at 10:00 is over while one at 11:15 is not. The last two cases fail on
    // the day and on the user.
    const Case cases[] = {
        {"ended an hour ago", QDateTime(kToday, QTime(9, 30)), QDateTime(kToday, QTime(10, 0)), false, 7, false},
        {"still going", QDateTime(kToday, QTime(10, 45)), QDateTime(kToday, QTime(11, 15)), false, 7, true},
        {"later today", QDateTime(kToday, QTime(15, 0)), QDateTime(kToday, QTime(15, 20)), false, 7, true},
        {"all day today", kToday.startOfDay(), kToday.addDays(1).startOfDay(), true, 7, true},
        {"tomorrow", QDateTime(kToday.addDays(1), QTime(8, 0)), QDateTime(kToday.addDays(1), QTime(8, 20)), false, 7, false},
        {"another user", QDateTime(kToday, QTime(15, 0)), QDateTime(kToday, QTime(15, 20)), false, 8, false},
    };
    for (const Case& test : cases) {
        TSPPlanItem item;
        // The start goes first: set after the end, a later start could move the end along.
        item.SetStartTime(DateTimeToOleDate(test.start));
        item.SetEndTime(DateTimeToOleDate(test.stop));
        item.SetAllDay(test.allDay);
        item.SetResourceID(test.user);
        EXPECT_EQ(IsRestOfToday(item, 7, now), test.taken) << test.what;
    }
}

TEST(PlannerMiniRulesTest, ArrivedOutranksNotNotifiedAndPrivate)
{
    struct Case {
        QList<int> icons;
        int picture;
    };
    // The icons are added in ascending order, so taking the first stored one would give 38 instead
    // of 42.
    const Case cases[] = {{{38, 40, 42}, 42}, {{38, 40}, 40}, {{0, 38}, 38}, {{0, 1}, -1}, {{}, -1}};
    for (const Case& test : cases) {
        TSPPlanItem item;
        for (int icon : test.icons)
            item.Icons().Add(icon);
        EXPECT_EQ(MiniItemPicture(item), test.picture) << test.icons.size();
    }
}

TEST(PlannerMiniRulesTest, TheAppointmentGridGetsHalfTheRowsWhenBothListsDoNotFit)
{
    struct Case {
        int appointments;
        int waitings;
        int capacity;
        int rows;
    };
    // The last case has no waiting places, yet 9 is not below 7, so the half applies: 3.5 becomes
    // 4. With 2 appointments and 9 waiting places, the 2 stay below that half.
    const Case cases[] = {
        {7, 5, 7, 4}, // 3.5 rounds to the even 4
        {7, 5, 5, 2}, // 2.5 rounds to the even 2
        {2, 1, 7, 2}, // both fit
        {2, 9, 7, 2}, // fewer appointments than half
        {9, 0, 7, 4},
    };
    for (const Case& test : cases)
        EXPECT_EQ(AppointmentGridRows(test.appointments, test.waitings, test.capacity), test.rows)
            << test.appointments << "/" << test.waitings << "/" << test.capacity;
}

} // namespace
} // namespace qor
