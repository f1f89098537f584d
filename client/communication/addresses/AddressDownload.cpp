/*
 * Builds the request for the address-download page in stages without keeping state: the text of
 * IdentityDocument goes as bytes into EncryptWithTicket, and the Base64 result goes into
 * AddressDownloadPage, which encodes it for the query.
 */
#include "AddressDownload.h"

#include "Error.h"

#include <openssl/evp.h>

#include <memory>

namespace qor {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kBlockBytes = 16;

bool StaysAsItIs(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || QByteArrayView("!$'()*-._@").contains(c);
}

} // namespace

QString FormEncode(const QString& text)
{
    QString encoded;
    // Works on UTF-8 bytes, so "å" becomes "%c3%a5".
    for (const char c : text.toUtf8()) {
        if (StaysAsItIs(c))
            encoded += QLatin1Char(c);
        else if (c == ' ')
            encoded += u'+';
        else
            encoded += u'%' + QStringLiteral("%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return encoded;
}

QString EncryptWithTicket(const QByteArray& plain, const QString& ticket)
{
    // Decoding is strict, so blanks around the ticket are trimmed first; they would count as
    // errors.
    const QByteArray::FromBase64Result key =
        QByteArray::fromBase64Encoding(ticket.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!key || key.decoded.size() != kKeyBytes)
        throw Exception(QStringLiteral("The authentication ticket is not a key for the address download"));
    QByteArray padded = plain;
    // The outer remainder avoids a surplus block: 20 bytes get 12 more, while 32 bytes get none.
    padded.append((kBlockBytes - padded.size() % kBlockBytes) % kBlockBytes, '\0');
    const unsigned char iv[kBlockBytes] = {};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // One block more than the input, as room for the cipher's output; the true length is set after
    // the final step.
    QByteArray encrypted(padded.size() + kBlockBytes, '\0');
    int written = 0;
    int last = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.decoded.constData());
    // OpenSSL's own padding is switched off because the text already fills whole blocks; left on,
    // it would append another block. A failure at any step throws, and the context is still freed.
    if (!cipher || EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, keyBytes, iv) != 1
        || EVP_CIPHER_CTX_set_padding(cipher.get(), 0) != 1
        || EVP_EncryptUpdate(cipher.get(), reinterpret_cast<unsigned char*>(encrypted.data()), &written,
                             reinterpret_cast<const unsigned char*>(padded.constData()), int(padded.size()))
               != 1
        || EVP_EncryptFinal_ex(cipher.get(), reinterpret_cast<unsigned char*>(encrypted.data()) + written, &last) != 1)
        throw Exception(QStringLiteral("The identity could not be encrypted"));
    encrypted.resize(written + last);
    return QString::fromLatin1(encrypted.toBase64());
}

QString IdentityDocument(const QString& eid, int userId)
{
    // The unit is escaped so that characters such as & or < cannot break the markup.
    return QStringLiteral("<Info><UnitId>") + eid.toHtmlEscaped() + QStringLiteral("</UnitId><UserId>")
           + QString::number(userId) + QStringLiteral("</UserId><UserIdType>docId</UserIdType></Info>");
}

QString AddressDownloadPage(const QString& url, const QString& eid, const QString& encryptedInfo)
{
    // Base64 may contain +, / and =, which FormEncode turns into %2b, %2f and %3d; a bare + would
    // be read as a blank.
    return url + QStringLiteral("?UnitId=") + FormEncode(eid) + QStringLiteral("&Info=") + FormEncode(encryptedInfo)
           + QStringLiteral("&Client=Qor&DecryptMethod=Ticket");
}

} // namespace qor
