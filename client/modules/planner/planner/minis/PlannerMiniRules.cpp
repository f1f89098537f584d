/*
 * Holds the mini panels' decisions as functions without widgets.
 */
#include "PlannerMiniRules.h"

#include "DateUtils.h"
#include "SPPlanItem.h"

#include <cmath>

namespace qor {

namespace {

constexpr int kArrived = 42;
constexpr int kNotNotified = 40;
constexpr int kPrivate = 38;

} // namespace

bool IsRestOfToday(const TSPPlanItem& item, int userId, const QDateTime& now)
{
    const double today = DateTimeToOleDate(now.date().startOfDay());
    const double tomorrow = today + 1;
    // The day is half-open: an item ending at today's midnight or starting at tomorrow's is out.
    if (item.ResourceID() != userId || item.StartTime() >= tomorrow || item.EndTime() <= today)
        return false;
    return item.AllDay() || item.EndTime() > DateTimeToOleDate(now);
}

int MiniItemPicture(const TSPPlanItem& item)
{
    // The list order is the ranking; the first picture found wins.
    for (int picture : {kArrived, kNotNotified, kPrivate})
        if (item.Icons().IndexOf(picture) >= 0)
            return picture;
    return -1;
}

int AppointmentGridRows(int appointments, int waitings, int capacity)
{
    // A sum equal to the capacity already counts as not fitting.
    if (appointments + waitings < capacity)
        return appointments;
    return std::min(appointments, int(std::nearbyint(capacity / 2.0)));
}

} // namespace qor
