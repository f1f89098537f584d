#include "Passwords.h"

#include "Error.h"
#include "Sodium.h"

#include <QByteArray>
#include <sodium.h>

namespace qor {

namespace {

constexpr auto kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr auto kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
constexpr char kPasswordAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";

// The password's UTF-8 bytes, wiped when done.
class PasswordBytes {
public:
    explicit PasswordBytes(const QString& password) : m_bytes(password.toUtf8()) {}
    ~PasswordBytes() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;

    const char* Data() const { return m_bytes.constData(); }
    unsigned long long Size() const { return quint64(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

QByteArray HashBytes(const PasswordBytes& password)
{
    EnsureSodium();
    QByteArray hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(hash.data(), password.Data(), password.Size(), kOpsLimit, kMemLimit) != 0)
        throw Exception(QStringLiteral("There is not enough memory to hash a password"));
    hash.truncate(qsizetype(qstrlen(hash.constData())));
    return hash;
}

// Made on first use from random bytes nobody keeps, with the costs of every other hash. Every
// verification asks for it, so that the first one costs the same whoever logs in.
const QByteArray& UnknownUserHash()
{
    static const QByteArray hash = [] {
        EnsureSodium();
        QByteArray random(32, Qt::Uninitialized);
        randombytes_buf(random.data(), size_t(random.size()));
        return HashBytes(PasswordBytes(QString::fromLatin1(random.toHex())));
    }();
    return hash;
}

} // namespace

QString HashPassword(const QString& password)
{
    return QString::fromLatin1(HashBytes(PasswordBytes(password)));
}

bool VerifyPassword(const QString& storedHash, const QString& password)
{
    const QByteArray& unknown = UnknownUserHash();
    const PasswordBytes bytes(password);
    const QByteArray hash = storedHash.isEmpty() ? unknown : storedHash.toLatin1();
    const bool matches = crypto_pwhash_str_verify(hash.constData(), bytes.Data(), bytes.Size()) == 0;
    return matches && !storedHash.isEmpty();
}

QString GeneratePassword(int length)
{
    EnsureSodium();
    constexpr quint32 alphabetSize = sizeof kPasswordAlphabet - 1;
    QString password;
    password.reserve(length);
    for (int i = 0; i < length; ++i)
        password.append(QLatin1Char(kPasswordAlphabet[randombytes_uniform(alphabetSize)]));
    return password;
}

} // namespace qor
