#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qor {

// Dates and times are local wall-clock times: a QDateTime in UTC or with an offset is read
// through toLocalTime(); results are in Qt::LocalTime. An invalid QDateTime is an unset date.

// The numeric date form: days since 1899-12-30 with the time of day as the fraction. For negative
// values the integral part counts days before 1899-12-30 and the fraction is still the time of day
// (-1.25 is 1899-12-29 06:00). Dates from 0100-01-01 to 9999-12-31 are representable.
inline constexpr double kEmptyDate = -657434.0; // 0100-01-01 00:00, the unset date

// Invalid gives kEmptyDate; a date outside the representable range throws qor::Exception.
double DateTimeToOleDate(const QDateTime& value);
// Rounded to the nearest millisecond; a value outside the range (or not finite) throws qor::Exception.
QDateTime OleDateToDateTime(double value);

QDateTime EmptyDate();
// True for 0100-01-01 00:00 and for an invalid (null) QDateTime.
bool IsEmptyDate(const QDateTime& value);

// "yyyy-MM-ddTHH:mm:ss.zzz" in local clock time, without zone designator. Invalid gives the empty date.
QString DateTimeToXMLDateTime(const QDateTime& value);
// "yyyy-MM-dd". Invalid gives the empty date's day.
QString DateToXMLDate(const QDate& value);
QString DateToXMLDate(const QDateTime& value);

// Reads "yyyy-mm-dd" optionally followed by "Thh:mm", ":ss" and a fraction of any length (truncated
// to milliseconds). After a "T", a zone suffix is cut off and the clock time is taken as written.
// Throws qor::Exception for any other text.
QDateTime XMLDateTimeToDateTime(const QString& text);

// The default locale's short date format with the year written in four digits: the form dates are
// shown in by DateToShortStr and read back by TryStrToDateFlexible, also outside the two-digit window.
QString ShortDateFormat();

// Parses a date typed in the field order (day, month, year) of the default locale's short date format,
// separated by "-", "/", "\", ".", or a blank (mixed allowed), or without separators as ddmmyy or
// ddmmyyyy reordered like the locale. Day and month have one or two digits, the year two or four;
// between separators the month may also be the default locale's month name or its abbreviation
// ("15 Apr 1961", as the C locale shows dates). A two-digit year falls in the hundred years from
// (current year - 80) to (current year + 19). Returns false and leaves date unchanged for anything
// else, including days that do not exist. Reads every text DateToShortStr gives.
bool TryStrToDateFlexible(const QString& text, QDate& date);
// The date TryStrToDateFlexible reads; null when the text does not read.
QDate StrToDateFlexible(const QString& text);

// TryStrToDateFlexible for an edit that rewrites a date in the short format as soon as it reads while
// it is typed: a shown date followed by digits reads as the six digits it was read from followed by
// those digits, so that "150419", shown as "15.04.2019" and typed on to "15.04.201961", reads as
// "15041961". A shown date whose year lies outside the two-digit window is not continued.
bool TryStrToDateWhileTyping(const QString& text, QDate& date);

// The default locale's short time format in hours and minutes, in the locale's order and with its
// separators; some locales (C among them) write seconds in their short form, which short times
// never show.
QString ShortTimeFormat();
// ShortDateFormat and ShortTimeFormat with a blank between: the form of DateTimeToShortStr.
QString ShortDateTimeFormat();
// The time in ShortTimeFormat; an invalid time gives "".
QString TimeToShortStr(const QTime& value);

// The date in ShortDateFormat; an invalid date gives "".
QString DateToShortStr(const QDate& value);
// Room for a short date of any locale in a text field, not only the ten characters of "yyyy-MM-dd".
inline constexpr int kShortDateTextSize = 20;

// Short formats of the default locale, the date as ShortDateFormat and the time as ShortTimeFormat.
// The empty date shows as "" (an unset date stays blank).
QString TimeToShortStr(const QDateTime& value);
QString DateToShortStr(bool withTime, const QDateTime& value);
QString DateTimeToShortStr(const QDateTime& value);
// The default locale's long time format without the zone.
QString TimeToLongStr(const QTime& value);
// The date in ShortDateFormat, a blank and the default locale's long time without the zone; the
// date alone at exactly midnight.
QString DateTimeToStr(const QDateTime& value);

// The age at toDate of a person born at fromDate, in whole calendar months (a month from Jan 31 is
// reached on the last day of February; a year from Feb 29 on Feb 28 of a common year):
// under 3 months "Xw Yd", under 1 year 7 months "Xm Yw", otherwise "Xy Ym"; both parts are always
// written ("0w 5d", "12y 0m"). Times of day are ignored. Gives "" when fromDate is the empty date
// or invalid, when toDate is invalid, and when toDate is before fromDate.
QString FormatAge(const QDateTime& fromDate, const QDateTime& toDate);

// The mean length of the calendar's years in days.
inline constexpr double kDaysPerMeanYear = 365.25;

// The whole mean-length years in a span of days, counted towards zero: 365 days are none, 365.25
// one; an age in whole years is the span from the birth date.
int WholeMeanYears(double days);

// A span of days in months of the mean length of the calendar's months (a year of 365.25 days over
// twelve), with the fraction; a negative span gives negative months.
double MeanMonths(double days);
// The whole mean-length months in a span of days, counted towards zero: 30 days are none, 31 one.
int WholeMeanMonths(double days);

} // namespace qor
