/*
 * Checks the appointment time rules as plain functions of day-number times: steps of the start and
 * the duration, fitted and preferred durations, slot starts, all-day times and reminder days. The
 * cases are written in minutes, turned into times around one fixed day, and most results are
 * turned back into minutes before they are compared. The steps of start and duration run from
 * tables of named cases, the other rules from direct checks.
 */
#include "AppointmentTimeRules.h"

#include <gtest/gtest.h>
#include <cmath>

namespace qor {
namespace {

constexpr TDateTime kDay = 46085; // a Monday

TDateTime At(int hour, int minute, int dayOffset = 0)
{
    return kDay + dayOffset + (hour * 60 + minute) * kOneMinute;
}

// Minutes since kDay's midnight.
int Minutes(TDateTime value)
{
    // Rounding absorbs the floating-point error of day fractions; truncation could turn 604.9999
    // into 604.
    return int(std::llround((value - kDay) * 24 * 60));
}

struct StartStep {
    // Becomes part of the test's name, so it must be unique in its table and hold no spaces or
    // punctuation.
    const char* name;
    int startMinute;
    int durationMinutes;
    int pickerMinute;
    int expectedMinute;
};

class StartStepTest : public ::testing::TestWithParam<StartStep> {};

TEST_P(StartStepTest, PickerChangesMoveTheStartInFiveMinuteSteps)
{
    const StartStep& c = GetParam();
    const TDateTime start = kDay + c.startMinute * kOneMinute;
    EXPECT_EQ(Minutes(SteppedStart(start, start + c.durationMinutes * kOneMinute, kDay + c.pickerMinute * kOneMinute)),
              c.expectedMinute);
}

// 600 to 659 is 10:00 to 10:59, taken as one minute down across the hour, so the start goes to
// 595, 9:55. From minute 3 a step back would reach the day before, so the start stays.
INSTANTIATE_TEST_SUITE_P(Cases, StartStepTest,
                         ::testing::Values(StartStep{"MinuteUpCountsAsFive", 600, 30, 601, 605},
                                           StartStep{"MinuteDownWrapsInTheHourAndGoesBack", 600, 30, 659, 595},
                                           StartStep{"MinuteUpWrapsInTheHourAndGoesOn", 659, 30, 600, 664},
                                           StartStep{"LargeStepIsTaken", 600, 30, 630, 630},
                                           StartStep{"WrapRoundTheDayGoesBackFive", 5, 30, 1440 - 5 + 5 * 0, 0},
                                           StartStep{"LaterPastMidnightIsRefused", 23 * 60 + 50, 10, 23 * 60 + 51, 23 * 60 + 50},
                                           StartStep{"EarlierBeforeMidnightIsRefused", 3, 30, 2, 3},
                                           StartStep{"NoChangeStays", 600, 30, 600, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DurationStep {
    const char* name;
    bool up;
    int endMinute; // start at 10:00
    bool taken;
    int expectedEnd;
};

class DurationStepTest : public ::testing::TestWithParam<DurationStep> {};

TEST_P(DurationStepTest, ButtonsRoundToFiveMinutesWithinTheDay)
{
    const DurationStep& c = GetParam();
    const TDateTime start = At(10, 0);
    TDateTime end = kDay + c.endMinute * kOneMinute;
    // The step changes end in place and returns whether it did, so the end is checked after the
    // call.
    EXPECT_EQ(c.up ? StepDurationUp(start, end) : StepDurationDown(start, end), c.taken);
    EXPECT_EQ(Minutes(end), c.expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, DurationStepTest,
                         ::testing::Values(DurationStep{"UpRoundsUp", true, 632, true, 635},
                                           DurationStep{"UpAddsFive", true, 635, true, 640},
                                           DurationStep{"DownFromTenGivesFive", false, 610, true, 605},
                                           DurationStep{"DownStopsAtFive", false, 605, false, 605},
                                           DurationStep{"DownRoundsDown", false, 637, true, 635},
                                           DurationStep{"UpStopsAtMidnight", true, 1440, false, 1440}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppointmentTimeRules, TypedDurationsAreAtLeastFiveMinutesAndEndByMidnight)
{
    EXPECT_EQ(Minutes(kDay + FittedDuration(At(10, 0), 2 * kOneMinute)), 5);
    EXPECT_EQ(Minutes(kDay + FittedDuration(At(21, 0), 5 * 60 * kOneMinute)), 3 * 60);
    // From 21:03 to midnight are 177 minutes; the limit goes down to a multiple of five, 175.
    EXPECT_EQ(Minutes(kDay + FittedDuration(At(21, 3), 5 * 60 * kOneMinute)), 2 * 60 + 55);
    EXPECT_EQ(Minutes(kDay + FittedDuration(At(10, 0), 45 * kOneMinute)), 45);
}

TEST(AppointmentTimeRules, PreferredDurationEndsAtMidnightAfterTheStartDay)
{
    EXPECT_EQ(Minutes(EndOfPreferredDuration(At(20, 0), 600)), 24 * 60);
    EXPECT_EQ(Minutes(EndOfPreferredDuration(At(8, 0), 45)), 8 * 60 + 45);
}

TEST(AppointmentTimeRules, CurrentSlotStartsAtTheLastSlotOfTheScale)
{
    const TDateTime now = At(9, 47);
    // For slots of 5, 10, 15, 20, 30 and 60 minutes: 9:47 goes back to 9:45 with 15 and to 9:40
    // with 20.
    const int expected[] = {9 * 60 + 45, 9 * 60 + 40, 9 * 60 + 45, 9 * 60 + 40, 9 * 60 + 30, 9 * 60};
    for (int scale = 0; scale < 6; ++scale)
        EXPECT_EQ(Minutes(CurrentSlotStart(now, scale)), expected[scale]) << scale;
}

TEST(AppointmentTimeRules, TemplateSlotHoldingTheTime)
{
    EXPECT_EQ(Minutes(TemplateSlotStart(At(8, 0), 20, At(8, 45))), 8 * 60 + 40);
    // A time on a slot boundary belongs to the slot that begins there.
    EXPECT_EQ(Minutes(TemplateSlotStart(At(8, 0), 20, At(8, 40))), 8 * 60 + 40);
    EXPECT_EQ(Minutes(TemplateSlotStart(At(8, 0), 20, At(8, 0))), 8 * 60);
}

TEST(AppointmentTimeRules, AllDayTimesAndReminderDays)
{
    // All-day times lie 5 and 15 seconds after midnight, whatever the time of day passed in.
    EXPECT_NEAR((AllDayStart(At(14, 0)) - kDay) * 86400, 5, 1e-3);
    EXPECT_NEAR((AllDayEnd(At(14, 0)) - kDay) * 86400, 15, 1e-3);
    EXPECT_EQ(ReminderDaysBefore(QDate(2026, 3, 30), QDate(2026, 4, 2)), 3);
    // The same day still counts as one day before, not zero.
    EXPECT_EQ(ReminderDaysBefore(QDate(2026, 4, 2), QDate(2026, 4, 2)), 1);
}

} // namespace
} // namespace qor
