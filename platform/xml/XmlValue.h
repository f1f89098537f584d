#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qor {

// The text forms of the simple values documents carry (xs:int, xs:boolean, xs:double,
// xs:date, xs:dateTime), independent of the locale.
//
// Reading ignores surrounding white space. Empty text reads as the empty value: 0, false,
// 0.0, a null QDate / QDateTime. Any other text that is not of the type throws XmlError;
// in particular a Boolean is only "true"/"1" or "false"/"0", anything else is an error.
int XmlToInt(const QString& text);
bool XmlToBool(const QString& text);
double XmlToDouble(const QString& text);
// "yyyy-MM-dd"; a zone after the date ("Z", "+01:00") is ignored.
QDate XmlToDate(const QString& text);
// "yyyy-MM-ddTHH:mm:ss" with optional fraction; a zone after the time is cut off, so the
// clock time is taken as written and the result is local time.
QDateTime XmlToDateTime(const QString& text);

QString IntToXml(int value);
QString BoolToXml(bool value);
// Shortest text that reads back the same value; "INF", "-INF", "NaN" for those.
QString DoubleToXml(double value);
// Empty for a null date.
QString DateToXml(const QDate& value);
// "yyyy-MM-ddTHH:mm:ss.zzz" in the value's own clock time, no zone; empty for a null one.
QString DateTimeToXml(const QDateTime& value);

} // namespace qor
