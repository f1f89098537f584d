/*
 * Cuts, compares and steps the dates and times of planned occasions without keeping any state.
 */
#include "GroupAppointmentPlan.h"

namespace qor {

void TGrAppRec::SetStartTime(const QTime& value)
{
    m_startTime = QTime(value.hour(), value.minute());
}

bool Collides(const QDateTime& start, const QDateTime& stop, const QDateTime& busyStart, const QDateTime& busyStop)
{
    return busyStart <= stop && busyStop >= start;
}

QDateTime NextFullTenMinutes(const QDate& day, const QTime& now)
{
    // 10:27 is cut to 10:20, then ten minutes are added; adding to the date and time together
    // carries 23:55 over to the next day.
    return QDateTime(day, QTime(now.hour(), now.minute() - now.minute() % 10)).addSecs(10 * 60);
}

QList<QDate> RepeatDates(const QDate& start, TRepeatInterval interval, int repeats)
{
    QList<QDate> dates;
    QDate day = start;
    // Counts from 0 up to and including repeats, so 3 repeats give 4 dates and a negative number
    // gives none.
    for (int i = 0; i <= repeats; ++i) {
        dates << day;
        switch (interval) {
        case TRepeatInterval::Daily:
            day = day.addDays(1);
            break;
        case TRepeatInterval::Weekly:
            day = day.addDays(7);
            break;
        case TRepeatInterval::Monthly:
            day = day.addMonths(1);
            break;
        case TRepeatInterval::Yearly:
            day = day.addYears(1);
            break;
        }
    }
    return dates;
}

} // namespace qor
