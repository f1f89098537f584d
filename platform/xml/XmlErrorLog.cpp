#include "XmlErrorLog.h"

#include "XmlError.h"

#include <libxml/xmlerror.h>

#include <cstdio>
#include <vector>

namespace qor {

namespace {

QString Formatted(const char* format, va_list args)
{
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0)
        return {};
    std::vector<char> buffer(size_t(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return QString::fromUtf8(buffer.data(), length);
}

QString WithLine(const XmlErrorLog::Entry& entry)
{
    if (entry.line > 0)
        return QStringLiteral("line %1: %2").arg(entry.line).arg(entry.text);
    return entry.text;
}

} // namespace

void XmlErrorLog::Add(QString text, int line, int column)
{
    m_entries.append({std::move(text), line, column});
}

void XmlErrorLog::CollectStructured(void* log, _xmlError* error)
{
    if (error == nullptr || error->level < XML_ERR_ERROR)
        return;
    const QString text = QString::fromUtf8(error->message ? error->message : "unknown error").trimmed();
    // Parser errors carry the column in int2.
    const int column = error->domain == XML_FROM_PARSER ? error->int2 : 0;
    static_cast<XmlErrorLog*>(log)->Add(text, error->line, column);
}

void XmlErrorLog::CollectFormatted(void* log, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    static_cast<XmlErrorLog*>(log)->AddFormatted(format, args);
    va_end(args);
}

void XmlErrorLog::AddFormatted(const char* format, va_list args)
{
    m_pending += Formatted(format, args);
    qsizetype end;
    while ((end = m_pending.indexOf(QLatin1Char('\n'))) >= 0) {
        const QString line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        if (!line.isEmpty())
            Add(line);
    }
}

QList<XmlErrorLog::Entry> XmlErrorLog::Entries() const
{
    QList<Entry> entries = m_entries;
    const QString rest = m_pending.trimmed();
    if (!rest.isEmpty())
        entries.append({rest, 0, 0});
    return entries;
}

QStringList XmlErrorLog::Texts() const
{
    QStringList texts;
    for (const Entry& entry : Entries())
        texts.append(WithLine(entry));
    return texts;
}

void XmlErrorLog::ThrowFirst(const QString& fallback) const
{
    const QList<Entry> entries = Entries();
    if (entries.isEmpty())
        throw XmlError(fallback);
    throw XmlError(entries.first().text, entries.first().line, entries.first().column);
}

void XmlErrorLog::ThrowAll(const QString& fallback) const
{
    const QList<Entry> entries = Entries();
    if (entries.isEmpty())
        throw XmlError(fallback);
    QStringList texts;
    for (const Entry& entry : entries)
        texts.append(entry.text);
    throw XmlError(texts.join(QLatin1Char('\n')), entries.first().line, entries.first().column);
}

} // namespace qor
