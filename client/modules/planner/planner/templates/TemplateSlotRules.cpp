/*
 * Computes and checks template slot times, which count in days, so that a minute or a second is a
 * fraction of one. An empty optional means that the input gives no usable value or that the slot
 * stays put. Tolerances of a second or less absorb rounding in these fractions.
 */
#include "TemplateSlotRules.h"

#include "ZVPlanners.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr TDateTime kOneSecond = 1.0 / 86400;

} // namespace

std::optional<int> ParseCycleLength(const QString& text)
{
    bool ok = false;
    const int days = text.trimmed().toInt(&ok);
    if (!ok || days < kMinCycleDays || days > kMaxCycleDays)
        return std::nullopt;
    return days;
}

std::optional<int> IntervalsOfDefaultLength(int selectedMinutes, int defaultLength)
{
    if (defaultLength <= 0)
        return std::nullopt;
    // 60 selected minutes give 3 intervals of 20, but 60 / 90 is 0 and is raised to 1.
    return std::max(1, selectedMinutes / defaultLength);
}

bool TimesOverlap(TDateTime start1, TDateTime end1, TDateTime start2, TDateTime end2)
{
    return start1 <= end2 - kOneSecond && end1 >= start2 + kOneSecond;
}

bool HasOverlappingSlots(const TzvTemplatePeriod& period)
{
    for (int i = 0; i < period.SlotCount(); ++i)
        for (int j = i + 1; j < period.SlotCount(); ++j) {
            const TSPPlanItem* a = period.GetSlot(i);
            const TSPPlanItem* b = period.GetSlot(j);
            if (TimesOverlap(a->StartTime(), a->EndTime(), b->StartTime(), b->EndTime()))
                return true;
        }
    return false;
}

std::optional<TDateTime> SteppedSlotStart(TDateTime start, TDateTime end, TDateTime asked, int stepMinutes)
{
    const TDateTime step = stepMinutes * kOneMinute;
    const TDateTime day = std::floor(start);
    // Only the direction of asked counts: from 02:30, asking for 03:00 with a step of 15 gives
    // 02:45.
    if (asked > start)
        return end + step <= day + 1 + kOneSecond / 2 ? std::optional<TDateTime>(start + step) : std::nullopt;
    if (asked < start)
        return start - step >= day - kOneSecond / 2 ? std::optional<TDateTime>(start - step) : std::nullopt;
    return std::nullopt;
}

bool SlotEndsOnItsDay(TDateTime start, int minutes, int count)
{
    // A slot ending exactly at midnight still counts: 22:00 plus 4 x 30 minutes gives 23:59:59.
    const TDateTime lastMoment = start + count * minutes * kOneMinute - kOneSecond;
    return std::floor(lastMoment) <= std::floor(start);
}

} // namespace qor
