#pragma once

#include <QDateTime>

namespace qor {

class TSPPlanItem;

// Whether the plan item belongs in the user's rest of today: an item of the user's column on the
// day whose end has not passed yet, or an all-day item of the day.
bool IsRestOfToday(const TSPPlanItem& item, int userId, const QDateTime& now);

// The picture of a plan item in the mini panel: arrived (42), else not notified (40), else private
// (38); -1 without one of them.
int MiniItemPicture(const TSPPlanItem& item);

// The rows the appointment grid of the current appointments gets beside the waiting grid, from the
// counts of appointments and waiting places and the rows both grids hold: every appointment
// when both fit, else at most half (rounded to the nearest, halves to even).
int AppointmentGridRows(int appointments, int waitings, int capacity);

} // namespace qor
