#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

namespace qor {

// One planned occasion of a group appointment.
class TGrAppRec {
public:
    QDate Date() const { return m_date; }
    // Keeps the date part only.
    void SetDate(const QDateTime& value) { m_date = value.date(); }
    void SetDate(const QDate& value) { m_date = value; }
    QTime StartTime() const { return m_startTime; }
    // Keeps the time as the short time format shows it (whole minutes).
    void SetStartTime(const QTime& value);
    QDateTime Start() const { return QDateTime(m_date, m_startTime); }
    QDateTime Stop() const { return Start().addSecs(qint64(Duration) * 60); }

    QString Todo;
    QString Description;
    int Duration = 0;

private:
    QDate m_date;
    QTime m_startTime;
};

// Whether a booking from busyStart to busyStop collides with the occasion: the two share a
// moment, ends that touch included (a booking that ends when the occasion starts collides, and
// so does one that begins before and ends after it).
bool Collides(const QDateTime& start, const QDateTime& stop, const QDateTime& busyStart, const QDateTime& busyStop);

// The next full ten minutes after the time of day on the day (10:27 and 10:20 give 10:30),
// seconds dropped; from 23:50 on it is midnight of the next day.
QDateTime NextFullTenMinutes(const QDate& day, const QTime& now);

// The step between repeated dates, in the order of the repeat dialog's list.
enum class TRepeatInterval { Daily, Weekly, Monthly, Yearly };

// The start date and `repeats` further dates, each one step after the one before it (so a
// monthly series from 31 January goes on with the end of February, then the same day of March).
QList<QDate> RepeatDates(const QDate& start, TRepeatInterval interval, int repeats);

} // namespace qor
