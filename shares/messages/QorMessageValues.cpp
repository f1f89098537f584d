/*
 * Converts message values to and from their XML text without consulting the locale. Both number
 * readers pass through WithDecimalPoint, which settles the separator, and then parse strictly, so
 * leftover characters are an error. Their failures all end in NotANumber, which quotes the text as
 * received, before trimming or replacement.
 */
#include "QorMessageValues.h"

#include "XmlError.h"

#include <charconv>
#include <cmath>

namespace qor::QorMessage {

namespace {

XmlError NotANumber(const QString& elementName, const QString& text)
{
    return XmlError(QStringLiteral("Element \"%1\": \"%2\" is not a number").arg(elementName, text));
}

// The text with "," taken as the decimal separator when it holds no ".".
QString WithDecimalPoint(const QString& elementName, const QString& text)
{
    QString number = text.trimmed();
    // "1.234,5" is refused for mixing separators and "1,234,567" for its two commas, but a single
    // comma is always a decimal one: "1,234" reads as 1.234. Repeated points are left for the
    // parser to refuse.
    if (number.isEmpty() || (number.contains(u'.') && number.contains(u',')) || number.count(u',') > 1)
        throw NotANumber(elementName, text);
    number.replace(u',', u'.');
    return number;
}

} // namespace

QString SingleToXml(float value)
{
    char buffer[32];
    // to_chars writes no terminating null, so the length comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

float XmlToSingle(const QString& elementName, const QString& text)
{
    const QByteArray number = WithDecimalPoint(elementName, text).toLatin1();
    float value = 0;
    const auto result = std::from_chars(number.constData(), number.constData() + number.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // pointer must be checked too: "1.5mg" would otherwise read as 1.5.
    if (result.ec != std::errc() || result.ptr != number.constData() + number.size())
        throw NotANumber(elementName, text);
    return value;
}

QString AmountToXml(double value)
{
    return QString::number(value, 'f', 2);
}

QString MoneyToXml(qint64 tenThousandths)
{
    // Division truncates toward zero, so rest carries the sign of the amount. 125050 gives 1250
    // rest 50 and stays "12.50"; 125150 gives the odd 1251 and becomes "12.52".
    qint64 hundredths = tenThousandths / 100;
    const qint64 rest = tenThousandths % 100;
    const qint64 away = rest < 0 ? -1 : 1;
    if (std::abs(rest) > 50 || (std::abs(rest) == 50 && hundredths % 2 != 0))
        hundredths += away;
    const qint64 whole = std::abs(hundredths);
    // The sign is written apart because whole / 100 loses it below one unit: -5000 is "-0.50".
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

double XmlToAmount(const QString& elementName, const QString& text)
{
    bool ok = false;
    const double value = WithDecimalPoint(elementName, text).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw NotANumber(elementName, text);
    return value;
}

QString ZonedDateTimeToXml(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const int offsetMinutes = value.offsetFromUtc() / 60;
    QString text = value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (offsetMinutes == 0)
        return text + u'Z';
    // Sign and size are split so that the minus appears once: -210 minutes is "-03:30".
    const int magnitude = std::abs(offsetMinutes);
    return text + QStringLiteral("%1%2:%3")
                      .arg(QLatin1Char(offsetMinutes > 0 ? '+' : '-'))
                      .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
                      .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString BytesToBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray Base64ToBytes(const QString& elementName, const QString& text)
{
    QString compact = text;
    compact.removeIf([](QChar c) { return c.isSpace(); });
    // Blanks are gone by now because this option aborts on every character outside the alphabet.
    const auto decoded = QByteArray::fromBase64Encoding(compact.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw XmlError(QStringLiteral("Element \"%1\" does not hold Base64 text").arg(elementName));
    return *decoded;
}

} // namespace qor::QorMessage
