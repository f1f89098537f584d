#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace qor {

class TRegItem;

// The encryption two outside services expect of the client (the patient-overview portal and the
// address download): AES-256 in CBC mode with the care unit's ticket as key and an
// initialisation vector shared with the services, the last block filled up with zero bytes.
// That form is the services' (the same text gives the same result, and the receiver cannot tell
// trailing zero bytes from padding); it is kept as they decrypt it, not chosen here.

inline constexpr int kTicketKeyBytes = 32;
inline constexpr int kTicketBlockBytes = 16;

// Encrypts source's bytes into dest: with count 0 all of source from its start, else at most
// count bytes from its position. Nothing is written for no bytes; a multiple of 16 bytes gets no
// extra block. Throws qor::Exception "Stream read error" / "Stream write error" when a block
// cannot be read or written (dest keeps the blocks written before), and for a key other than 32
// or an iv other than 16 bytes.
void AesEncryptStream(QIODevice& source, qint64 count, const QByteArray& key, QIODevice& dest, const QByteArray& iv);

// The text encrypted with the first 32 bytes of the Base64-decoded ticket (characters outside
// the alphabet skipped) as key, as Base64 text. qor::Exception for a ticket of fewer than 32
// bytes.
QString EncryptWithTicket(const QByteArray& text, const QString& ticket, const QByteArray& iv);

// Where the installation keeps the initialisation vector: 32 hexadecimal digits, the same on
// every workstation and as the services' (the machine's registry).
inline constexpr auto kTicketInitVectorPath = QLatin1StringView("Common\\TicketEncryption\\InitVector");

// The initialisation vector of the settings tree; qor::Exception naming the setting while it is
// missing or not 16 bytes: none is built in.
QByteArray TicketInitVector(const TRegItem* settings);

} // namespace qor
