/*
 * Turns the card reader program's text into a bound document and its registration text into a
 * local time; input that does not fit ends in an exception instead of a half-filled result.
 */
#include "CardReaderDk.h"

#include "Error.h"
#include "XmlDocument.h"

#include <QLocale>

namespace qor {

namespace {

const QString kRoot = QStringLiteral("CardReaderDk");
// A read is a handful of short elements.
constexpr qint64 kMaxCardBytes = 64 * 1024;

} // namespace

QString TXMLCardReaderDk::XmlText() const
{
    return Owner()->ToString();
}

void TXMLCardReaderDk::DeclareUtf8()
{
    Owner()->DeclareUtf8Encoding();
}

TXMLCardReaderDk GetCardReaderDk(const QString& xml)
{
    return ModuleRoot<TXMLCardReaderDk>(AdoptModuleDocument(XmlDocument::ParseText(xml, kMaxCardBytes), kRoot));
}

QDateTime CardRegisteredTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QLocale locale;
    // The short form is tried before the long one, and ISO only when both fail.
    for (const QString& format : {locale.dateTimeFormat(QLocale::ShortFormat), locale.dateTimeFormat(QLocale::LongFormat)}) {
        const QDateTime time = locale.toDateTime(trimmed, format);
        if (time.isValid())
            return time;
    }
    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODate);
    // A time with an offset becomes local: 10:00Z is 12:00 on a workstation two hours ahead of
    // UTC.
    if (iso.isValid())
        return iso.timeSpec() == Qt::LocalTime ? iso : iso.toLocalTime();
    throw Exception(QStringLiteral("'%1' is not a valid date and time").arg(trimmed));
}

} // namespace qor
