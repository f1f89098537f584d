/*
 * Converts attachment text between the editor's lines, parted by LF, and the stored bytes, whose
 * lines each end in CR LF. Both directions normalize line breaks, and the one break added on
 * writing is the one removed on reading, so "a" and "a" with a typed break after it stay distinct.
 */
#include "AttachmentText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qor {

namespace {

constexpr auto kCodePage = "windows-1252";
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

QByteArray EncodeAttachmentText(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString lines = text;
    // CR LF must go first, or its CR would turn into a second line break.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    lines += QLatin1String("\r\n");
    QStringEncoder codePage(kCodePage, QStringConverter::Flag::Stateless);
    const QByteArray encoded = codePage.encode(lines);
    // Decoding the bytes again proves that no character was replaced by a similar one; otherwise
    // UTF-8 is written.
    if (codePage.isValid() && !codePage.hasError() && QStringDecoder(kCodePage).decode(encoded) == lines)
        return encoded;
    return kUtf8Mark + lines.toUtf8();
}

QString DecodeAttachmentText(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    QString text;
    if (marked) {
        QStringDecoder decoder(*marked, QStringConverter::Flag::ConvertInvalidToNull);
        text = decoder.decode(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    } else {
        QStringDecoder codePage(kCodePage);
        text = codePage.isValid() ? QString(codePage.decode(bytes)) : QString::fromLatin1(bytes);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace qor
