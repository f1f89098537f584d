/*
 * Checks the rules for template cycles and slots with plain values: the limits of a cycle length,
 * the split of a span into intervals, overlap, one-step moves and the end of the day. Several
 * tests run a table of cases through one function and print the case that failed. The overlap test
 * for a whole period instead fills a period with slots and then removes some again.
 */
#include "DateUtils.h"
#include "TemplateSlotRules.h"
#include "ZVPlanners.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace qor {
namespace {

// All times fall on one fixed day, so a result depends on the clock time alone and not on when the
// test runs.
TDateTime At(int hour, int minute, int second = 0, int millisecond = 0)
{
    return DateTimeToOleDate(QDateTime(QDate(2026, 3, 2), QTime(hour, minute, second, millisecond)));
}

TEST(TemplateSlotRulesTest, CycleLengthIsAnIntegerFromOneToTwentyEight)
{
    // The outer values sit just past both limits. Blanks around a number are accepted, while a
    // number followed by a letter is refused as a whole.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1}, {" 28 ", 28}, {"10", 10}, {"0", std::nullopt}, {"29", std::nullopt}, {"7x", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseCycleLength(QString::fromLatin1(text)), expected) << text;
}

TEST(TemplateSlotRulesTest, NewSlotIntervalsFollowTheTimeTypesDefaultLength)
{
    // Four rows at 15 minutes selected.
    EXPECT_EQ(IntervalsOfDefaultLength(60, 20), 3);
    EXPECT_EQ(IntervalsOfDefaultLength(60, 90), 1) << "at least one interval";
    EXPECT_EQ(IntervalsOfDefaultLength(60, 0), std::nullopt) << "no default length keeps the scale's intervals";
    // A negative length counts as no default length, just like zero.
    EXPECT_EQ(IntervalsOfDefaultLength(60, -5), std::nullopt);
}

TEST(TemplateSlotRulesTest, SpansOverlapByMoreThanASecond)
{
    struct Case {
        const char* name;
        TDateTime start1, end1, start2, end2;
        bool overlap;
    };
    const Case cases[] = {
        {"touching at the end", At(8, 0), At(9, 0), At(9, 0), At(10, 0), false},
        {"touching within a second", At(8, 0), At(9, 0, 0, 500), At(9, 0), At(10, 0), false},
        {"two seconds into the next", At(8, 0), At(9, 0, 2), At(9, 0), At(10, 0), true},
        {"inside", At(8, 0), At(12, 0), At(9, 0), At(10, 0), true},
        {"apart", At(8, 0), At(9, 0), At(11, 0), At(12, 0), false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TimesOverlap(test.start1, test.end1, test.start2, test.end2), test.overlap) << test.name;
        // Swapping the spans must not change the answer.
        EXPECT_EQ(TimesOverlap(test.start2, test.end2, test.start1, test.end1), test.overlap) << test.name;
    }
}

TEST(TemplateSlotRulesTest, APeriodHasOverlappingSlotsWhenSomeTwoOverlap)
{
    TzvTemplatePeriod period(nullptr);
    const auto add = [&](int hour, int minutes, int count) {
        TSPPlanItem* slot = period.NewSlot();
        slot->SetStartTime(At(hour, 0));
        slot->SetSlotMinutes(quint16(minutes));
        slot->SetSlotCount(count);
        return slot;
    };
    // 8:00 plus two times 30 minutes ends at 9:00, exactly where the next slot starts, so touching
    // slots must not count.
    add(8, 30, 2);
    add(9, 30, 2);
    EXPECT_FALSE(HasOverlappingSlots(period));
    TSPPlanItem* late = add(10, 60, 1);
    add(7, 60, 4);
    EXPECT_TRUE(HasOverlappingSlots(period)) << "the fourth covers the first three";
    // Index 3 is the fourth slot added, the one from 7:00 to 11:00, so this relies on the period
    // keeping the order of adding.
    period.RemoveSlot(period.GetSlot(3));
    period.RemoveSlot(late);
    EXPECT_FALSE(HasOverlappingSlots(period));
}

TEST(TemplateSlotRulesTest, ANewStartTimeMovesTheSlotOneStepWithinItsDay)
{
    struct Case {
        const char* name;
        TDateTime start, end, asked;
        std::optional<TDateTime> moved;
    };
    // The step is 20 minutes. 22:00 to 23:40 may move to end at 24:00, but an end of 23:50 would
    // become 0:10 on the next day.
    const Case cases[] = {
        {"later by one step whatever was typed", At(9, 0), At(10, 0), At(11, 30), At(9, 20)},
        {"earlier by one step", At(9, 0), At(10, 0), At(8, 55), At(8, 40)},
        {"up to midnight", At(22, 0), At(23, 40), At(22, 5), At(22, 20)},
        {"not past midnight", At(22, 0), At(23, 50), At(22, 5), std::nullopt},
        {"down to midnight", At(0, 20), At(1, 0), At(0, 0), At(0, 0)},
        {"not before midnight", At(0, 10), At(1, 0), At(0, 0), std::nullopt},
        {"the same time", At(9, 0), At(10, 0), At(9, 0), std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<TDateTime> moved = SteppedSlotStart(test.start, test.end, test.asked, 20);
        // ASSERT leaves the test on a mismatch, so the expected value is not read below when it is
        // empty.
        ASSERT_EQ(moved.has_value(), test.moved.has_value()) << test.name;
        if (moved) {
            EXPECT_NEAR(*moved, *test.moved, 1e-9) << test.name;
        }
    }
}

TEST(TemplateSlotRulesTest, ASlotMayEndAtMidnightButNotLater)
{
    // 23:00 plus 2 x 30 minutes is exactly 24:00, and 3 x 30 would reach 0:30. The last case, 12 x
    // 120 minutes from 0:00, fills the whole day.
    EXPECT_TRUE(SlotEndsOnItsDay(At(23, 0), 30, 2));
    EXPECT_FALSE(SlotEndsOnItsDay(At(23, 0), 30, 3));
    EXPECT_FALSE(SlotEndsOnItsDay(At(23, 30), 35, 1));
    EXPECT_TRUE(SlotEndsOnItsDay(At(0, 0), 120, 12));
}

} // namespace
} // namespace qor
