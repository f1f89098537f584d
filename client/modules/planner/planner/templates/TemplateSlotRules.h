#pragma once

#include "SPPlanItem.h"

#include <QString>

#include <optional>

namespace qor {

class TzvTemplatePeriod;

inline constexpr int kMinCycleDays = 1;
inline constexpr int kMaxCycleDays = 28;
// The time scales of the template grids: 5, 10, 15, 20, 30 and 60 minutes per row.
inline constexpr int kLastTimeScale = 5;

// The cycle length a text gives: an integer from 1 to 28, else none.
std::optional<int> ParseCycleLength(const QString& text);

// How many intervals of a time type's default length fit the selected minutes, at least 1; none
// for a default length of 0 or less (the slot keeps the scale's intervals).
std::optional<int> IntervalsOfDefaultLength(int selectedMinutes, int defaultLength);

// Whether two time spans share more than a second.
bool TimesOverlap(TDateTime start1, TDateTime end1, TDateTime start2, TDateTime end2);

// Whether some two slots of the period overlap.
bool HasOverlappingSlots(const TzvTemplatePeriod& period);

// Where a slot's start goes when a new start time is asked for: one step later when the asked time
// is after the start and the end stays within the day, else one step earlier when the start stays
// after midnight; none when it cannot move.
std::optional<TDateTime> SteppedSlotStart(TDateTime start, TDateTime end, TDateTime asked, int stepMinutes);

// Whether count intervals of the minutes from start end on start's day.
bool SlotEndsOnItsDay(TDateTime start, int minutes, int count);

} // namespace qor
