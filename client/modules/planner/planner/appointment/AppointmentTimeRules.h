#pragma once

#include "SPPlanItem.h"

#include <QDate>
#include <QString>

namespace qor {

// The rules by which the appointment panel moves and sizes an appointment, on planner times
// (day counts with the time of day as the fraction).

// An all-day appointment lies from 00:00:05 to 00:00:15 of its day.
TDateTime AllDayStart(TDateTime day);
TDateTime AllDayEnd(TDateTime day);

// The start after the start picker was moved from start to pickerTime (only its time of day
// counts): small steps count as 5 minutes, a wrap round the hour or the day as 5 minutes the other
// way; a step that would carry the end into the next day or the start before midnight is refused
// (the start unchanged).
TDateTime SteppedStart(TDateTime start, TDateTime end, TDateTime pickerTime);

// The duration buttons: up to the next multiple of 5 minutes, or 5 minutes later, while the end
// stays on the start's day; down to the multiple of 5 below, or 5 minutes earlier, while more
// than 10 minutes remain. False when the end stays.
bool StepDurationUp(TDateTime start, TDateTime& end);
bool StepDurationDown(TDateTime start, TDateTime& end);

// A typed duration: at least 5 minutes, and no later than midnight after the start's day (then
// cut down to a multiple of 5 minutes).
TDateTime FittedDuration(TDateTime start, TDateTime duration);

// The end of a wanted duration in minutes, no later than midnight after the start's day.
TDateTime EndOfPreferredDuration(TDateTime start, int minutes);

// The start of the current slot of a time scale (0 to 5: 5, 10, 15, 20, 30, 60 minutes): the whole
// hour plus the largest multiple of the slot length not later than now.
TDateTime CurrentSlotStart(TDateTime now, int timeScale);

// The start of the template slot that holds time: slots of slotMinutes from periodStart, the first
// whose end less one second is not before time.
TDateTime TemplateSlotStart(TDateTime periodStart, int slotMinutes, TDateTime time);

// The whole days from a reminder's date to the appointment's date, at least 1.
int ReminderDaysBefore(const QDate& reminderDate, const QDate& appointmentDate);

// A duration as "hh:mm" (whole minutes, rounded).
QString HoursMinutesText(TDateTime duration);

} // namespace qor
