/*
 * Checks the three steps that build an address download request: form encoding, encrypting the
 * identity with the ticket, and putting both into the page address. Decrypt reverses the
 * encryption with OpenSSL directly, so the tests compare the actual plaintext, filler included,
 * and not just the round trip of one implementation.
 */
#include "AddressDownload.h"

#include "Error.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

namespace qor {
namespace {

// What the service does with the Info value: AES-256-CBC, zero IV, no padding.
QByteArray Decrypt(const QString& base64, const QByteArray& key)
{
    const QByteArray encrypted = QByteArray::fromBase64(base64.toLatin1());
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    const unsigned char iv[16] = {};
    // EVP_DecryptUpdate may write up to one block more than its input, hence the 16 spare bytes;
    // the resize at the end cuts them off.
    QByteArray plain(encrypted.size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_DecryptInit_ex(cipher, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()), iv);
    // With padding on, the final call would look for PKCS#7 bytes and fail on the zero filler,
    // which the tests also want to see.
    EVP_CIPHER_CTX_set_padding(cipher, 0);
    EVP_DecryptUpdate(cipher, reinterpret_cast<unsigned char*>(plain.data()), &written,
                      reinterpret_cast<const unsigned char*>(encrypted.constData()), int(encrypted.size()));
    EVP_DecryptFinal_ex(cipher, reinterpret_cast<unsigned char*>(plain.data()) + written, &last);
    EVP_CIPHER_CTX_free(cipher);
    plain.resize(written + last);
    return plain;
}

TEST(AddressDownloadTest, FormEncodingKeepsItsSafeSetAndWritesLowerCaseHex)
{
    // Escapes work on UTF-8 bytes, so "å" gives two of them. A space turns into a plus, so a real
    // plus has to be escaped.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("aZ09!$'()*-._@"), QStringLiteral("aZ09!$'()*-._@")},
        {QStringLiteral("a b"), QStringLiteral("a+b")},
        {QStringLiteral("x+/="), QStringLiteral("x%2b%2f%3d")},
        {QStringLiteral("å&"), QStringLiteral("%c3%a5%26")},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(FormEncode(text), encoded) << text.toStdString();
}

TEST(AddressDownloadTest, TheIdentityDecryptsWithTheTicketAndABadTicketIsRefused)
{
    const QByteArray key(32, 'k');
    const QString ticket = QString::fromLatin1(key.toBase64());
    const QByteArray identity = IdentityDocument(QStringLiteral("7350000000017"), 42).toUtf8();
    EXPECT_EQ(identity, QByteArray("<Info><UnitId>7350000000017</UnitId><UserId>42</UserId>"
                                   "<UserIdType>docId</UserIdType></Info>"));
    const QString info = EncryptWithTicket(identity, ticket);
    const QByteArray plain = Decrypt(info, key);
    // The identity is 92 bytes long, so it takes at least four zero bytes to reach a multiple of
    // 16.
    ASSERT_EQ(plain.size() % 16, 0);
    EXPECT_EQ(plain.left(identity.size()), identity);
    EXPECT_EQ(plain.mid(identity.size()), QByteArray(plain.size() - identity.size(), '\0')) << "zero padding";
    // Without padding a wrong key raises no error in Decrypt, it just yields other bytes, so the
    // results are compared.
    EXPECT_NE(Decrypt(EncryptWithTicket(identity, QString::fromLatin1(QByteArray(32, 'j').toBase64())), key), plain);

    // The second ticket is valid base64 but decodes to 16 bytes, where AES-256 needs 32.
    for (const QString& bad : {QStringLiteral("not base64!"), QString::fromLatin1(QByteArray(16, 'k').toBase64()), QString()})
        EXPECT_THROW(EncryptWithTicket(identity, bad), Exception) << bad.toStdString();
}

TEST(AddressDownloadTest, ThePageNamesTheUnitTheInfoAndTheDecryptMethod)
{
    EXPECT_EQ(AddressDownloadPage(QStringLiteral("https://addresses.example.org/download"), QStringLiteral("7350 17"),
                                  QStringLiteral("ab+/=")),
              QStringLiteral("https://addresses.example.org/download?UnitId=7350+17&Info=ab%2b%2f%3d&Client=Qor"
                             "&DecryptMethod=Ticket"));
}

} // namespace
} // namespace qor
