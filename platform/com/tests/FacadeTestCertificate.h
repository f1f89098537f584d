#pragma once

#include <QString>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace qor::test {

enum class TestKeyType { EcP256, Rsa2048 };

// A throwaway self-signed certificate (its own CA) for one IPv4 address, with its key, a PEM
// file of the certificate to trust it by and one of the key (for servers that read files).
class TestCertificate {
public:
    explicit TestCertificate(const char* address = "127.0.0.1", TestKeyType keyType = TestKeyType::EcP256);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* Certificate() const { return m_certificate; }
    EVP_PKEY* Key() const { return m_key; }
    const QString& PemFile() const { return m_pemFile; }
    const QString& KeyPemFile() const { return m_keyPemFile; }

private:
    EVP_PKEY* m_key = nullptr;
    X509* m_certificate = nullptr;
    QTemporaryDir m_dir;
    QString m_pemFile;
    QString m_keyPemFile;
};

} // namespace qor::test
