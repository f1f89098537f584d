#pragma once

#include <QString>
#include <QUrl>

namespace qor {

// The mailto URL of an address with its subject and body. Every part is percent-encoded, so
// "?", "&" or "=" in them cannot add fields; line breaks are sent as CR LF. An empty subject or
// body is left out.
QUrl MailToUrl(const QString& address, const QString& subject, const QString& body);

// Opens the mail client on MailToUrl; nothing when the address is empty.
void SendMailTo(const QString& address, const QString& subject, const QString& body);

} // namespace qor
