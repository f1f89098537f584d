#include "ErrorLogEntry.h"

namespace qor {

namespace {

constexpr QByteArrayView kEntryTag = "<QorError>";

} // namespace

QString EscapeLogText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString UnescapeLogText(const QString& escaped)
{
    QString text;
    text.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        if (c != QLatin1Char('\\') || i + 1 == escaped.size()) {
            text += c;
            continue;
        }
        const QChar next = escaped[++i];
        switch (next.unicode()) {
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case '\\':
            text += QLatin1Char('\\');
            break;
        default:
            text += c;
            text += next; // not an escape this log writes: kept as it stands
        }
    }
    return text;
}

ErrorLogEntry MakeErrorLogEntry(const QDateTime& time, const QString& text)
{
    const QByteArray line = kEntryTag.toByteArray() + time.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\t' +
                            EscapeLogText(text).toUtf8();
    return {time, text, line};
}

ErrorLogEntry ParseErrorLogLine(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    if (!line.startsWith(kEntryTag) || tab < 0)
        return {QDateTime(), QString::fromUtf8(line), line.toByteArray()};
    const QByteArrayView stamp = line.sliced(kEntryTag.size(), tab - kEntryTag.size());
    return {QDateTime::fromString(QString::fromLatin1(stamp), Qt::ISODateWithMs),
            UnescapeLogText(QString::fromUtf8(line.sliced(tab + 1))), line.toByteArray()};
}

} // namespace qor
