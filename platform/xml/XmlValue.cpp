#include "XmlValue.h"

#include "XmlError.h"

#include <QLocale>

#include <cmath>

namespace qor {

namespace {

[[noreturn]] void ThrowNot(const char* kind, const QString& text)
{
    throw XmlError(QStringLiteral("\"%1\" is not %2").arg(text, QLatin1String(kind)));
}

bool IsDigitAt(QStringView text, qsizetype i)
{
    return text.at(i).isDigit();
}

// "Z" or "+hh:mm" / "-hh:mm" at the end.
QStringView WithoutZone(QStringView text)
{
    if (text.endsWith(u'Z'))
        return text.chopped(1);
    if (text.size() >= 6) {
        const QStringView tail = text.right(6);
        if ((tail.at(0) == u'+' || tail.at(0) == u'-') && tail.at(3) == u':' && IsDigitAt(tail, 1) && IsDigitAt(tail, 2) &&
            IsDigitAt(tail, 4) && IsDigitAt(tail, 5))
            return text.chopped(6);
    }
    return text;
}

} // namespace

int XmlToInt(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        ThrowNot("an integer", text);
    return number;
}

bool XmlToBool(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty() || value == u"false" || value == u"0")
        return false;
    if (value == u"true" || value == u"1")
        return true;
    ThrowNot("a Boolean", text);
}

double XmlToDouble(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return 0.0;
    if (value == u"INF")
        return HUGE_VAL;
    if (value == u"-INF")
        return -HUGE_VAL;
    if (value == u"NaN")
        return std::nan("");
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        ThrowNot("a number", text);
    return number;
}

QDate XmlToDate(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return {};
    const QDate date = QDate::fromString(WithoutZone(value).toString(), u"yyyy-MM-dd");
    if (!date.isValid())
        ThrowNot("a date", text);
    return date;
}

QDateTime XmlToDateTime(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return {};
    const QDateTime dateTime = QDateTime::fromString(WithoutZone(value).toString(), Qt::ISODateWithMs);
    if (!dateTime.isValid())
        ThrowNot("a date and time", text);
    return dateTime;
}

QString IntToXml(int value)
{
    return QString::number(value);
}

QString BoolToXml(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString DoubleToXml(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString DateToXml(const QDate& value)
{
    return value.isValid() ? value.toString(u"yyyy-MM-dd") : QString();
}

QString DateTimeToXml(const QDateTime& value)
{
    return value.isValid() ? value.toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz") : QString();
}

} // namespace qor
