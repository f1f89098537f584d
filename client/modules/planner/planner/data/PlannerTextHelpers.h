#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace qor {

class DataSet;
class XmlNode;
class TZVPatient;

// The call-name form of a patient name stored as "Surname, Given names": with NMark (up to two
// digits: the first given name to show, and how many) the surname, ", " and the chosen given
// names; the name unchanged without NMark (null) or without a comma.
QString FormatCallName(const QString& name, const QVariant& nmark);
// Of the string fields PatientName and NMark of the current record.
QString FormatCallName(const DataSet& row);
QString FormatCallName(const TZVPatient& patient);

// A long time format without its seconds (and the separator before them); unchanged without "ss".
QString ShortTimeFormatOf(const QString& longTimeFormat);
// Of the locale's long time format.
QString GetShortTimeFormat(const QLocale& locale = QLocale());
// The locale's time format shows hours 0 to 23.
bool Is24HourClock(const QLocale& locale = QLocale());

// The time in the locale's long time format, without a time zone.
QString LongTimeText(const QTime& time, const QLocale& locale = QLocale());

// Replaces every match of the regular expression in text.
void RegExReplace(const QString& pattern, const QString& replacement, QString& text);
int MinuteOfTheDay(const QTime& time);

// When the SMS reminder of an appointment is to be sent: about 11:00 (spread over the hour) on
// the day daysBefore days before the appointment, not before an hour from now and not after the
// latest time (three hours before a start at 09:00 or later, else 22:00 the day before). When even
// an hour from now is too late, message is set to the question for the user and the result is an
// hour from now.
QDateTime CalcSMSNotifyTime(const QString& patientName, QString& message, double daysBefore, const QDateTime& appointmentStart);

// The node's XML text, as the new-with-data bus message carries an exchange document.
QString GetNodeXML(const XmlNode& node);

} // namespace qor
