/*
 * Counts minutes between two moments after dropping their seconds, so from 10:00:59 to 10:01:00 is
 * one minute; without time zone conversion.
 */
#include "TimeSpans.h"

#include <QDateTime>

namespace qor {

namespace {

constexpr qint64 kMinutesPerDay = 24 * 60;

qint64 WholeMinutes(const QDateTime& moment)
{
    const QTime time = moment.time();
    return moment.date().toJulianDay() * kMinutesPerDay + time.hour() * 60 + time.minute();
}

} // namespace

qint64 MinutesBetween(const QDateTime& a, const QDateTime& b)
{
    return WholeMinutes(a) - WholeMinutes(b);
}

} // namespace qor
