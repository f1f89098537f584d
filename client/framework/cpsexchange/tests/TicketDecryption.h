#pragma once

#include <QByteArray>
#include <QString>

namespace qor::test {

// What the outside services do with an Info value: Base64, AES-256-CBC with the key and iv, no
// padding removed (the trailing zero bytes stay). Empty for text that does not decrypt.
QByteArray DecryptTicketText(const QString& base64, const QByteArray& key, const QByteArray& iv);

} // namespace qor::test
