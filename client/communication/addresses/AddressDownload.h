#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qor {

// The request that opens the outside address-download page for the session's unit.

// Letters, digits and ! $ ' ( ) * - . _ @ stay, a blank becomes "+", every other byte of the
// UTF-8 text "%" and two lower-case hexadecimal digits.
QString FormEncode(const QString& text);

// The text encrypted with the unit's ticket as the service decrypts it: AES-256-CBC with the
// Base64-decoded ticket as key, a zero IV and the text zero-padded to whole blocks; Base64.
// The fixed IV and the padding are the service's wire form, not a choice of ours: the same text
// always gives the same result. Exception for a ticket that is not Base64 of 32 bytes.
QString EncryptWithTicket(const QByteArray& plain, const QString& ticket);

// "<Info><UnitId>eid</UnitId><UserId>userId</UserId><UserIdType>docId</UserIdType></Info>".
QString IdentityDocument(const QString& eid, int userId);

// The page: url, "?UnitId=" eid, "&Info=" the encrypted identity form-encoded, "&Client=Qor",
// "&DecryptMethod=Ticket"; the Eid is form-encoded too.
QString AddressDownloadPage(const QString& url, const QString& eid, const QString& encryptedInfo);

} // namespace qor
