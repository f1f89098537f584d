/*
 * Computes the times behind the appointment panel's controls, as pure functions on day counts
 * whose fraction is the time of day. Callers pass the current start or end and get back the moved
 * value, or the same value when a step is refused. The comparisons allow a millisecond or a second
 * of slack, because the fractions are floating-point and an end exactly at midnight still belongs
 * to the day before.
 */
#include "AppointmentTimeRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qor {

namespace {

constexpr TDateTime kOneSecond = 1.0 / (24 * 60 * 60);
constexpr int kMinutesPerDay = 24 * 60;
constexpr int kStepMinutes = 5;

TDateTime DayOf(TDateTime value)
{
    return std::floor(value);
}

// Whole minutes since midnight.
int MinuteOfDay(TDateTime value)
{
    // Rounding can give 1440 just before midnight, which the modulo turns into 0.
    return int(std::llround((value - DayOf(value)) * kMinutesPerDay)) % kMinutesPerDay;
}

int Sign(int value)
{
    return value < 0 ? -1 : 1;
}

} // namespace

TDateTime AllDayStart(TDateTime day)
{
    return DayOf(day) + 5 * kOneSecond;
}

TDateTime AllDayEnd(TDateTime day)
{
    return AllDayStart(day) + 10 * kOneSecond;
}

TDateTime SteppedStart(TDateTime start, TDateTime end, TDateTime pickerTime)
{
    int step = int(std::llround(((pickerTime - DayOf(pickerTime)) - (start - DayOf(start))) * kMinutesPerDay));
    if (step == 0)
        return start;
    // From 10:00, a picker at 10:01 gives step 1, taken as 5, so 10:05. A picker at 10:59 gives
    // 59, a wrapped minute, taken as -5, so 9:55.
    if (std::abs(step) <= kStepMinutes)
        step = Sign(step) * kStepMinutes;
    else if (std::abs(step) == 59 || std::abs(step) > 1300)
        step = -Sign(step) * kStepMinutes;
    const TDateTime delta = step * kOneMinute;
    if (step > 0 && MinuteOfDay(start) >= 60 && DayOf(end + delta - kOneMSec) != DayOf(start))
        return start;
    if (step < 0 && start - DayOf(start) <= -delta - kOneMSec)
        return start;
    return start + delta;
}

bool StepDurationUp(TDateTime start, TDateTime& end)
{
    const int minute = MinuteOfDay(end);
    const int next = minute % kStepMinutes ? (minute / kStepMinutes + 1) * kStepMinutes : minute + kStepMinutes;
    const TDateTime newEnd = DayOf(end) + next * kOneMinute;
    // An end of 23:55 may step to midnight, since one second less is still the start's day; the
    // next step up is refused.
    if (DayOf(newEnd - kOneSecond) != DayOf(start))
        return false;
    end = newEnd;
    return true;
}

bool StepDurationDown(TDateTime start, TDateTime& end)
{
    if (end - start + kOneMSec <= 10 * kOneMinute)
        return false;
    const int minute = MinuteOfDay(end);
    // An end at midnight has minute 0 on the next day, so -5 leads back to 23:55.
    const int previous = minute % kStepMinutes ? minute / kStepMinutes * kStepMinutes : minute - kStepMinutes;
    end = DayOf(end) + previous * kOneMinute;
    return true;
}

TDateTime FittedDuration(TDateTime start, TDateTime duration)
{
    if (duration < kStepMinutes * kOneMinute - kOneMSec)
        return kStepMinutes * kOneMinute;
    const TDateTime midnight = DayOf(start) + 1;
    if (start + duration <= midnight + kOneMSec)
        return duration;
    // The small addend keeps a floating-point result just below a whole minute from losing that
    // minute. From 23:48, 12 minutes are left, cut to 10.
    const int left = int(std::floor((midnight - start) * kMinutesPerDay + 1e-6));
    return left / kStepMinutes * kStepMinutes * kOneMinute;
}

TDateTime EndOfPreferredDuration(TDateTime start, int minutes)
{
    return std::min(start + minutes * kOneMinute, DayOf(start) + 1);
}

TDateTime CurrentSlotStart(TDateTime now, int timeScale)
{
    static constexpr int kSlotMinutes[] = {5, 10, 15, 20, 30, 60};
    const int length = kSlotMinutes[std::clamp(timeScale, 0, 5)];
    const int minute = MinuteOfDay(now);
    return DayOf(now) + (minute / 60 * 60 + minute % 60 / length * length) * kOneMinute;
}

TDateTime TemplateSlotStart(TDateTime periodStart, int slotMinutes, TDateTime time)
{
    if (slotMinutes <= 0)
        return periodStart;
    const TDateTime length = slotMinutes * kOneMinute;
    int slot = 0;
    // With 15-minute slots from 9:00, 9:20 lies past 9:14:59 but not past 9:29:59, giving 9:15.
    while (periodStart + (slot + 1) * length - kOneSecond < time)
        ++slot;
    return periodStart + slot * length;
}

int ReminderDaysBefore(const QDate& reminderDate, const QDate& appointmentDate)
{
    return std::max<qint64>(1, reminderDate.daysTo(appointmentDate));
}

QString HoursMinutesText(TDateTime duration)
{
    const int minutes = int(std::llround(duration * kMinutesPerDay));
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace qor
