/*
 * Builds a mailto URL as already encoded bytes and hands it to the desktop.
 */
#include "MailTo.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace qor {

namespace {

QByteArray EncodedField(const char* name, const QString& value)
{
    // The CR LF pair stands first, so it is matched as one break; after a lone CR it would turn
    // into two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString text = value;
    text.replace(lineBreak, QStringLiteral("\r\n"));
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(text);
}

} // namespace

QUrl MailToUrl(const QString& address, const QString& subject, const QString& body)
{
    QByteArrayList fields;
    if (!subject.isEmpty())
        fields << EncodedField("subject", subject);
    if (!body.isEmpty())
        fields << EncodedField("body", body);
    QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address.trimmed(), "@");
    if (!fields.isEmpty())
        encoded += '?' + fields.join('&');
    // The bytes are percent-encoded already; fromEncoded takes the escapes as they are instead of
    // encoding their "%" again.
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void SendMailTo(const QString& address, const QString& subject, const QString& body)
{
    if (address.trimmed().isEmpty())
        return;
    QDesktopServices::openUrl(MailToUrl(address, subject, body));
}

} // namespace qor
