/*
 * Decrypts with OpenSSL's EVP calls in one pass, so that tests can look at the plain bytes with
 * their padding.
 */
#include "TicketDecryption.h"

#include <openssl/evp.h>

#include <memory>

namespace qor::test {

QByteArray DecryptTicketText(const QString& base64, const QByteArray& key, const QByteArray& iv)
{
    const QByteArray encrypted = QByteArray::fromBase64(base64.toLatin1());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // OpenSSL asks for room for one block beyond the input.
    QByteArray plain(encrypted.size() + 16, '\0');
    int written = 0;
    int last = 0;
    const auto bytes = [](const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); };
    // The chain stops at the first call that fails. With padding switched off no bytes are
    // stripped, and the final step fails for input that is not whole 16-byte blocks.
    if (EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1 ||
        EVP_CIPHER_CTX_set_padding(cipher.get(), 0) != 1 ||
        EVP_DecryptUpdate(cipher.get(), reinterpret_cast<unsigned char*>(plain.data()), &written, bytes(encrypted),
                          int(encrypted.size())) != 1 ||
        EVP_DecryptFinal_ex(cipher.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &last) != 1)
        return {};
    plain.resize(written + last);
    return plain;
}

} // namespace qor::test
