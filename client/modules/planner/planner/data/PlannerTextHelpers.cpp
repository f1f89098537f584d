/*
 * Turns stored planner values into display text and works out when an SMS reminder goes out. The
 * record and patient forms of the call name both end in the text form, and the short time format
 * is cut from the locale's long one. Apart from the clock read for the reminder, results depend on
 * the arguments alone.
 */
#include "PlannerTextHelpers.h"

#include "Clock.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "XmlNode.h"
#include "ZVPatient.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace qor {

namespace {

// Gives 0 for a position past the end or a character that is no digit, so a malformed mark raises
// no error.
int DigitAt(const QString& text, int index)
{
    return index < text.size() && text.at(index).isDigit() ? text.at(index).digitValue() : 0;
}

} // namespace

QString FormatCallName(const QString& name, const QVariant& nmark)
{
    const int comma = name.indexOf(u',');
    if (nmark.isNull() || comma < 0)
        return name;
    const QString mark = nmark.toString().trimmed();
    // The padding supplies missing digits as 0. An empty mark gives start 0, which no given name
    // matches, so the name stays unchanged.
    const int start = DigitAt(mark + u'0', 0);
    const int count = DigitAt(mark + QStringLiteral("00"), 1);
    const QString surname = name.left(comma).trimmed();
    static const QRegularExpression word(QStringLiteral("(\\S+)"));
    QString result = name;
    int number = 0;
    for (auto match = word.globalMatch(name.mid(comma + 1, 255)); match.hasNext();) {
        const QString given = match.next().captured(1);
        ++number;
        // The name at start is taken whatever the count. For "Smith, John Paul Peter", mark "12"
        // gives "Smith, John Paul", while "2" has count 0 and gives "Smith, Paul".
        if (number == start)
            result = surname + QStringLiteral(", ") + given;
        else if (number > start && number < start + count)
            result += u' ' + given;
    }
    return result;
}

QString FormatCallName(const DataSet& row)
{
    return FormatCallName(row.FieldByName("PatientName").AsString(), row.FieldByName("NMark").Value());
}

QString FormatCallName(const TZVPatient& patient)
{
    return FormatCallName(patient.Name(), patient.NMark().isEmpty() ? QVariant() : QVariant(patient.NMark()));
}

QString ShortTimeFormatOf(const QString& longTimeFormat)
{
    const int seconds = longTimeFormat.indexOf(QStringLiteral("ss"));
    if (seconds < 0)
        return longTimeFormat;
    // Cuts one separator character with the seconds: "h:mm:ss AP" becomes "h:mm AP". qMax covers a
    // format that starts with "ss".
    return longTimeFormat.left(qMax(0, seconds - 1)) + longTimeFormat.mid(seconds + 2);
}

QString GetShortTimeFormat(const QLocale& locale)
{
    return ShortTimeFormatOf(locale.timeFormat(QLocale::LongFormat));
}

bool Is24HourClock(const QLocale& locale)
{
    return locale.timeFormat(QLocale::LongFormat).contains(u'H');
}

QString LongTimeText(const QTime& time, const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // A QTime has no zone, so the zone letter goes, and trimming removes the space it leaves at an
    // end.
    format.remove(u't');
    return time.toString(format.trimmed());
}

void RegExReplace(const QString& pattern, const QString& replacement, QString& text)
{
    text.replace(QRegularExpression(pattern), replacement);
}

int MinuteOfTheDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

QDateTime CalcSMSNotifyTime(const QString& patientName, QString& message, double daysBefore, const QDateTime& appointmentStart)
{
    const QDateTime now = Now();
    const QDateTime earliest = now.addSecs(3600);
    const QDateTime latest = appointmentStart.time() >= QTime(9, 0)
                                 ? appointmentStart.addSecs(-3 * 3600)
                                 : QDateTime(appointmentStart.date().addDays(-1), QTime(22, 0));
    // Must precede the clamping below, which relies on earliest not being after latest. Message is
    // written in this case only.
    if (earliest > latest) {
        message = QCoreApplication::translate("Planner", " You can not send an SMS-message to %1 for this appointment "
                                                         ".The last possible notifytime for the appointment is %2. "
                                                         "Continue anyway?")
                      .arg(patientName, DateToShortStr(false, latest));
        return earliest;
    }
    // The cast drops a fraction of a day, so 1.9 counts as 1.
    const QDateTime planned(appointmentStart.date().addDays(-qint64(daysBefore)), QTime(11, 0));
    if (planned < earliest)
        return earliest;
    if (planned > latest)
        return latest;
    // Spreading could pass the latest time here: a 14:30 start with 0 days before has latest
    // 11:30, so exactly 11:00 is kept.
    if (planned.addSecs(3600) >= latest)
        return planned;
    QRandomGenerator random(quint32(now.time().msec()));
    // Adds 0 to 59 whole minutes, so the result lies between 11:00 and 11:59.
    return planned.addSecs(60 * random.bounded(60));
}

QString GetNodeXML(const XmlNode& node)
{
    return node.OuterXml();
}

} // namespace qor
