#pragma once

#include <QString>

namespace qor {

class TSPPlanItem;

// The overview's view kinds (the kind of a stored view).
namespace PlannerViewKind {
inline constexpr quint8 kDays = 0;
inline constexpr quint8 kWeek = 1;
inline constexpr quint8 kMonth = 2;
inline constexpr quint8 kWorkWeek = 3;
// Beside the grids: no view produces it, the context menu uses it.
inline constexpr quint8 kBeside = 4;
inline constexpr quint8 kFreeSlots = 5;
inline constexpr quint8 kNone = 6;
} // namespace PlannerViewKind

bool IsDayViewKind(quint8 kind);
bool IsMonthViewKind(quint8 kind);
// The day count the day grid shows for a view of the kind: a days view 1 to 14 days (else 1),
// a week 1 to 21 (else 7), Mon-Fri 5, the month kinds 1.
int ShownDayCount(quint8 kind, int viewDayCount);
// The "View" radio items: 0 "Day", 1 "Mon - Fri", 2 "Week", 3 "Month", 4 "Free slots".
int RadioIndexOfKind(quint8 kind);
quint8 KindOfRadioIndex(int index);

// Time-scale ordinals 0 to 5 and their step lengths 5, 10, 15, 20, 30 and 60 minutes.
int TimeScaleMinutes(int ordinal);
// A time-scale action's result from the current ordinal: Tag -3 one step finer, -2 one step
// coarser, 0 to 5 that ordinal.
int SteppedTimeScale(int tag, int current);

// Where SetDayCount leads: the month view above 7 days, the days view for 6 or fewer than 5,
// and 5 or 7 only within the days view (else the count stays and the computer beeps).
struct TDayCountChange {
    quint8 Kind = PlannerViewKind::kDays;
    int DayCount = 1;
    bool Refused = false;
};
TDayCountChange ChangeDayCount(quint8 currentKind, int currentDayCount, int count);

// The grid hint of a plan item: the time span (or the day for an all-day item) and the
// appointment's or template slot's texts. codeName is the item's appointment code name.
QString PlanItemHintText(TSPPlanItem& item, const QString& codeName);

// The question Delete asks for the item, empty when the item has no identifier to delete.
QString DeleteAppointmentQuestion(const TSPPlanItem& item);

} // namespace qor
