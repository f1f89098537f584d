/*
 * Holds the date and time functions a fee formula can call. Each takes its date from the first
 * argument through the shared conversion, so a date, a date with time, a text or a number will do.
 * Names and short dates follow the default locale, and the current time comes from the
 * application's clock functions.
 */
#include "FoxFunctionLibrary.h"

#include "Clock.h"
#include "DateUtils.h"

#include <QLocale>

namespace qor::fox {

namespace {

// Drops the time of day, which matters to the functions that return or print a date.
QDate DateOf(const TFoxArguments& arguments)
{
    return arguments.Date(1).date();
}

QString ShortDateText(const TFoxArguments& arguments)
{
    return QLocale().toString(DateOf(arguments), QLocale::ShortFormat);
}

QString MonthName(const QDate& date)
{
    return QLocale().monthName(date.month(), QLocale::LongFormat);
}

} // namespace

QVariant FuncCdow(const TFoxArguments& arguments)
{
    return QLocale().dayName(DateOf(arguments).dayOfWeek(), QLocale::LongFormat);
}

QVariant FuncCMon(const TFoxArguments& arguments)
{
    return MonthName(DateOf(arguments));
}

QVariant FuncCtod(const TFoxArguments& arguments)
{
    // Text that can't be read as a date fails the whole formula instead of giving an empty date.
    QDate date;
    if (!TryStrToDateFlexible(arguments.Text(1), date))
        FoxFail();
    return date;
}

QVariant FuncDate(const TFoxArguments&)
{
    return Today();
}

QVariant FuncDay(const TFoxArguments& arguments)
{
    return QVariant::fromValue<ushort>(DateOf(arguments).day());
}

QVariant FuncDmy(const TFoxArguments& arguments)
{
    const QDate date = DateOf(arguments);
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(MonthName(date)).arg(date.year());
}

// Sunday gives 7 % 7 + 1 = 1, Monday 2 and Saturday 7.
QVariant FuncDow(const TFoxArguments& arguments)
{
    // Qt counts Monday 1 to Sunday 7; the week here starts on Sunday.
    return QVariant::fromValue<ushort>(DateOf(arguments).dayOfWeek() % 7 + 1);
}

QVariant FuncDtoc(const TFoxArguments& arguments)
{
    return ShortDateText(arguments);
}

// A short date written 2024-03-05 becomes 20240305.
QVariant FuncDtos(const TFoxArguments& arguments)
{
    return ShortDateText(arguments).remove(u'-');
}

// Keeps the time of day. A day the target month lacks becomes its last one: 31 January plus 1
// month gives 28 or 29 February. A negative count goes back.
QVariant FuncGomo(const TFoxArguments& arguments)
{
    return arguments.Date(1).addMonths(arguments.Integer(2));
}

QVariant FuncMdy(const TFoxArguments& arguments)
{
    const QDate date = DateOf(arguments);
    return QStringLiteral("%1 %2, %3").arg(MonthName(date)).arg(date.day()).arg(date.year());
}

QVariant FuncMont(const TFoxArguments& arguments)
{
    return QVariant::fromValue<ushort>(DateOf(arguments).month());
}

// Whole seconds since midnight, the fraction cut off: 01:00:00.900 gives 3600.
QVariant FuncSeco(const TFoxArguments&)
{
    return QVariant::fromValue<uint>(Now().time().msecsSinceStartOfDay() / 1000);
}

QVariant FuncTime(const TFoxArguments& arguments)
{
    const QTime now = Now().time();
    const QString text = TimeToLongStr(now);
    if (arguments.Count() == 0)
        return text;
    // The mere presence of an argument adds hundredths; its value isn't read. They are cut, not
    // rounded, and padded to two digits: 75 ms gives ".07".
    return text + QStringLiteral(".%1").arg(now.msec() / 10, 2, 10, QLatin1Char('0'));
}

QVariant FuncYear(const TFoxArguments& arguments)
{
    return QVariant::fromValue<ushort>(DateOf(arguments).year());
}

} // namespace qor::fox
