#include "FacadeTestCertificate.h"

#include "Error.h"

#include <QFile>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

namespace qor::test {

namespace {

void Require(bool ok, const char* step)
{
    if (!ok)
        throw Exception(QStringLiteral("Test certificate: %1 failed").arg(QLatin1StringView(step)));
}

void AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "an extension");
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    Require(added, "adding an extension");
}

// Writes a PEM file with write (an OpenSSL PEM writer of the file).
template <typename Writer>
void WritePem(const QString& path, Writer write, const char* what)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    Require(file != nullptr, what);
    const bool written = write(file) == 1;
    std::fclose(file);
    Require(written, what);
}

} // namespace

TestCertificate::TestCertificate(const char* address, TestKeyType keyType)
{
    m_key = keyType == TestKeyType::Rsa2048 ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256");
    m_certificate = X509_new();
    if (!m_key || !m_certificate) {
        EVP_PKEY_free(m_key);
        X509_free(m_certificate);
        throw Exception(QStringLiteral("Test certificate: no key"));
    }
    try {
        Require(X509_set_version(m_certificate, 2) == 1, "the version");
        Require(ASN1_INTEGER_set(X509_get_serialNumber(m_certificate), 1) == 1, "the serial number");
        Require(X509_gmtime_adj(X509_getm_notBefore(m_certificate), -3600) != nullptr, "the start");
        Require(X509_gmtime_adj(X509_getm_notAfter(m_certificate), 24 * 3600) != nullptr, "the end");
        X509_NAME* name = X509_get_subject_name(m_certificate);
        Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(address), -1, -1,
                                           0) == 1,
                "the name");
        Require(X509_set_issuer_name(m_certificate, name) == 1, "the issuer");
        Require(X509_set_pubkey(m_certificate, m_key) == 1, "the public key");
        AddExtension(m_certificate, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(m_certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
        AddExtension(m_certificate, NID_subject_alt_name, QByteArray("IP:").append(address).constData());
        Require(X509_sign(m_certificate, m_key, EVP_sha256()) > 0, "signing");

        Require(m_dir.isValid(), "the folder");
        m_pemFile = m_dir.filePath("ca.pem");
        WritePem(
            m_pemFile, [this](FILE* file) { return PEM_write_X509(file, m_certificate); }, "writing the PEM file");
        m_keyPemFile = m_dir.filePath("key.pem");
        WritePem(
            m_keyPemFile, [this](FILE* file) { return PEM_write_PrivateKey(file, m_key, nullptr, nullptr, 0, nullptr, nullptr); },
            "writing the key's PEM file");
    } catch (...) {
        X509_free(m_certificate);
        EVP_PKEY_free(m_key);
        throw;
    }
}

TestCertificate::~TestCertificate()
{
    X509_free(m_certificate);
    EVP_PKEY_free(m_key);
}

} // namespace qor::test
