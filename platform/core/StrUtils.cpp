#include "StrUtils.h"

#include <QLocale>

#include <array>
#include <limits>

namespace qor {

namespace {

const QChar kCR = u'\r';
const QChar kLF = u'\n';

bool IsAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool IsHexDigit(QChar ch)
{
    return IsAsciiDigit(ch) || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

} // namespace

QString GetDelimitedField(const QString& text, int index, QChar delimiter, const QString& defaultValue)
{
    if (index < 1)
        return defaultValue;
    qsizetype fieldStart = text.startsWith(delimiter) ? 1 : 0;
    for (int field = 1; field < index; ++field) {
        const qsizetype next = text.indexOf(delimiter, fieldStart);
        if (next < 0)
            return defaultValue;
        fieldStart = next + 1;
    }
    qsizetype fieldEnd = text.indexOf(delimiter, fieldStart);
    if (fieldEnd < 0)
        fieldEnd = text.size();
    if (fieldEnd == fieldStart)
        return defaultValue;
    return text.sliced(fieldStart, fieldEnd - fieldStart);
}

int DelimitedFieldCount(const QString& text, QChar delimiter)
{
    if (text.isEmpty())
        return 0;
    return int(QStringView(text).sliced(1).count(delimiter)) + 1;
}

QString NormalizeLineBreaks(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == kCR || ch == kLF) {
            result += u"\r\n";
            if (ch == kCR && i + 1 < text.size() && text[i + 1] == kLF)
                ++i;
        } else {
            result += ch;
        }
    }
    if (result.endsWith(u"\r\n"))
        result.chop(2);
    return result;
}

QStringList TextLines(const QString& text)
{
    QStringList lines = text.split(kLF);
    for (QString& line : lines)
        if (line.endsWith(kCR))
            line.chop(1);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString ReplaceLineBreaks(const QString& text, const QString& replacement)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == kCR)
            result += replacement;
        else if (ch != kLF)
            result += ch;
    }
    return result;
}

QString TrimLeft(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].unicode() <= u' ')
        ++start;
    return text.mid(start);
}

QString EscapeXMLText(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'"':
            result += u"&quot;";
            break;
        case u'&':
            result += u"&amp;";
            break;
        case u'<':
            result += u"&lt;";
            break;
        case u'>':
            result += u"&gt;";
            break;
        default:
            result += ch;
            break;
        }
    }
    return result;
}

int ExtractFirstInteger(const QString& text)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    qsizetype i = 0;
    while (i < text.size() && !IsAsciiDigit(text[i]))
        ++i;
    int value = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        const int digit = text[i].unicode() - u'0';
        if (value > (kMax - digit) / 10)
            return kMax;
        value = value * 10 + digit;
    }
    return value;
}

bool IsValidGUID(const QString& text)
{
    static constexpr QStringView kPattern = u"{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    if (text.size() != kPattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool matches = kPattern[i] == u'X' ? IsHexDigit(text[i]) : text[i] == kPattern[i];
        if (!matches)
            return false;
    }
    return true;
}

QString FormatByteSize(qint64 bytes)
{
    static const std::array<QString, 4> kUnits = {QStringLiteral(" Bytes"), QStringLiteral(" KB"), QStringLiteral(" MB"),
                                                  QStringLiteral(" GB")};
    double value = double(bytes);
    std::size_t divisions = 0;
    while (divisions + 1 < kUnits.size() && qAbs(value) >= 1024.0) {
        value /= 1024.0;
        ++divisions;
    }
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2) + kUnits[divisions];
}

} // namespace qor
