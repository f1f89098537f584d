/*
 * Encrypts text or streams with AES-256 in CBC mode under the key held in an authentication
 * ticket. EncryptWithTicket decodes the ticket and wraps the text in buffers for AesEncryptStream,
 * which sends it block by block through one cipher context. TicketInitVector obtains the
 * initialisation vector from the settings; the caller passes it on.
 */
#include "TicketEncryption.h"

#include "Base64.h"
#include "Error.h"
#include "RegItem.h"

#include <QBuffer>
#include <QRegularExpression>

#include <openssl/evp.h>

#include <memory>

namespace qor {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const auto* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// A CBC encryption without padding: each block given is chained to the one before.
CipherContext NewCipher(const QByteArray& key, const QByteArray& iv)
{
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so wrong sizes must
    // be stopped here.
    if (key.size() != kTicketKeyBytes || iv.size() != kTicketBlockBytes)
        throw Exception(QStringLiteral("The ticket encryption needs a key of 32 and an initialisation vector of 16 bytes"));
    CipherContext cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // With padding off, each block of 16 bytes comes out at once as 16 bytes, and no finishing
    // call is needed.
    if (!cipher || EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) != 1 ||
        EVP_CIPHER_CTX_set_padding(cipher.get(), 0) != 1)
        throw Exception(QStringLiteral("The ticket encryption could not start"));
    return cipher;
}

QByteArray EncryptBlock(EVP_CIPHER_CTX& cipher, const QByteArray& block)
{
    QByteArray encrypted(kTicketBlockBytes, '\0');
    int written = 0;
    if (EVP_EncryptUpdate(&cipher, reinterpret_cast<unsigned char*>(encrypted.data()), &written, Bytes(block),
                          kTicketBlockBytes) != 1 ||
        written != kTicketBlockBytes)
        throw Exception(QStringLiteral("The ticket encryption failed"));
    return encrypted;
}

qint64 BytesToEncrypt(QIODevice& source, qint64 count)
{
    // A count of 0 means the whole source from its start. Any other count runs from the current
    // position and is cut to what remains: 20 wanted at position 90 of 100 gives 10.
    if (count == 0) {
        source.seek(0);
        return source.size();
    }
    return std::min(count, source.size() - source.pos());
}

} // namespace

void AesEncryptStream(QIODevice& source, qint64 count, const QByteArray& key, QIODevice& dest, const QByteArray& iv)
{
    const CipherContext cipher = NewCipher(key, iv);
    // One context serves all blocks, which is what chains them. For 20 bytes the loop runs twice,
    // and the second block holds 4 bytes of data and 12 zero bytes, so 32 bytes are written. The
    // original length is not recorded.
    for (qint64 left = BytesToEncrypt(source, count); left > 0; left -= kTicketBlockBytes) {
        const qint64 wanted = std::min<qint64>(left, kTicketBlockBytes);
        QByteArray block = source.read(wanted);
        if (block.size() != wanted)
            throw Exception(QStringLiteral("Stream read error"));
        block.append(kTicketBlockBytes - block.size(), '\0');
        if (dest.write(EncryptBlock(*cipher, block)) != kTicketBlockBytes)
            throw Exception(QStringLiteral("Stream write error"));
    }
}

QString EncryptWithTicket(const QByteArray& text, const QString& ticket, const QByteArray& iv)
{
    const QByteArray key = Base64DecodeString(ticket);
    // A longer decoded ticket is accepted, and its first 32 bytes become the key.
    if (key.size() < kTicketKeyBytes)
        throw Exception(QStringLiteral("The authentication ticket holds no key of 32 bytes"));
    QByteArray plain = text;
    QByteArray encrypted;
    QBuffer source(&plain);
    QBuffer dest(&encrypted);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::WriteOnly);
    // The count of 0 encrypts the whole buffer; an empty text writes no block.
    AesEncryptStream(source, 0, key.left(kTicketKeyBytes), dest, iv);
    return Base64EncodeString(encrypted);
}

QByteArray TicketInitVector(const TRegItem* settings)
{
    // Missing settings or a missing item give an empty text, which fails the check below and ends
    // in the same exception as a malformed value.
    const TRegItem* item = settings ? settings->Find(QString(kTicketInitVectorPath)) : nullptr;
    const QString hex = item ? item->GetValueText().trimmed() : QString();
    const QByteArray iv = QByteArray::fromHex(hex.toLatin1());
    static const QRegularExpression kHexDigits(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    // The text is checked as well as the size because fromHex skips characters that are not
    // hexadecimal digits, so a text with stray characters could still decode to 16 bytes.
    if (!kHexDigits.match(hex).hasMatch() || iv.size() != kTicketBlockBytes)
        throw Exception(
            QStringLiteral("No initialisation vector of 32 hexadecimal digits is set in \"%1\"").arg(kTicketInitVectorPath));
    return iv;
}

} // namespace qor
