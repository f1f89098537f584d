#include "SecretSeal.h"

#include "DatabaseUrl.h"
#include "FacadeError.h"
#include "SqlQuery.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <sys/random.h>
#include <unistd.h>

namespace qor {

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
const QLatin1StringView kSealedPrefix("sealed:1:");
const QString kKeyFileName = QStringLiteral("secrets.key");

struct TKeyState {
    QMutex mutex;
    QString path;
    QString loadedPath;
    QByteArray key;
};

QString DataFolderKeyFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(kKeyFileName);
}

TKeyState& KeyState()
{
    static TKeyState state;
    return state;
}

[[noreturn]] void KeyUnusable(const QString& path, const QString& reason)
{
    throw FacadeError(kSecretKeyUnusableCode, QStringLiteral("The secret key file %1 cannot be used: %2").arg(path, reason));
}

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray KernelRandom(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int done = 0; done < size;) {
        const ssize_t got = ::getrandom(bytes.data() + done, size_t(size - done), 0);
        if (got < 0 && errno != EINTR)
            throw FacadeError(kSecretKeyUnusableCode, QStringLiteral("No randomness: %1").arg(SystemError()));
        done += int(std::max<ssize_t>(got, 0));
    }
    return bytes;
}

// A new key file of fresh random bytes, mode 0600, written whole before it takes the name, so that
// servers starting together all read the one that was made first.
void CreateKeyFile(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        KeyUnusable(path, QStringLiteral("its folder cannot be made"));
    QByteArray draft = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(draft.data()); // mode 0600
    if (fd < 0)
        KeyUnusable(path, SystemError());
    const QByteArray key = KernelRandom(kKeySize);
    const bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(draft.constData());
        KeyUnusable(path, QStringLiteral("it cannot be written"));
    }
    const bool named = ::link(draft.constData(), QFile::encodeName(path).constData()) == 0 || errno == EEXIST;
    const QString reason = SystemError();
    ::unlink(draft.constData());
    if (!named)
        KeyUnusable(path, reason);
}

QByteArray ReadKeyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        KeyUnusable(path, file.errorString());
    const QByteArray key = file.read(kKeySize + 1);
    if (key.size() != kKeySize)
        KeyUnusable(path, QStringLiteral("it does not hold a key of %1 bytes").arg(kKeySize));
    return key;
}

QByteArray Key()
{
    TKeyState& state = KeyState();
    QMutexLocker lock(&state.mutex);
    const QString path = state.path.isEmpty() ? DataFolderKeyFile() : state.path;
    if (state.key.isEmpty() || state.loadedPath != path) {
        if (!QFileInfo::exists(path))
            CreateKeyFile(path);
        state.key = ReadKeyFile(path);
        state.loadedPath = path;
    }
    return state.key;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext()
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw FacadeError(kSecretKeyUnusableCode, QStringLiteral("No cipher context"));
    return context;
}

auto Bytes(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

auto Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

[[noreturn]] void NotOpened()
{
    throw FacadeError(kSecretNotOpenedCode,
                      QStringLiteral("A stored secret does not open with the server's secret key: the key file is "
                                     "another one or the stored value was changed"));
}

} // namespace

void SetSecretKeyFile(const QString& path)
{
    TKeyState& state = KeyState();
    QMutexLocker lock(&state.mutex);
    state.path = path;
}

QString SecretKeyFile()
{
    TKeyState& state = KeyState();
    QMutexLocker lock(&state.mutex);
    if (!state.path.isEmpty())
        return state.path;
    return DataFolderKeyFile();
}

QString SecretKeyFileBeside(const QString& databaseUrl)
{
    const DatabaseUrl url = ParseDatabaseUrl(databaseUrl);
    if (url.kind == DatabaseKind::SQLite && !url.memory)
        return QFileInfo(url.path).absoluteDir().filePath(kKeyFileName);
    return DataFolderKeyFile();
}

bool IsSealedSecret(const QString& stored)
{
    return stored.startsWith(kSealedPrefix);
}

QString SealSecret(const QString& plain)
{
    if (plain.isEmpty())
        return plain;
    const QByteArray key = Key();
    const QByteArray text = plain.toUtf8();
    QByteArray sealed = KernelRandom(kNonceSize);
    sealed.resize(kNonceSize + text.size() + kTagSize);
    unsigned char* out = Bytes(sealed) + kNonceSize;
    const CipherContext context = NewContext();
    int written = 0;
    int last = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(sealed)) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &written, Bytes(text), int(text.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out + written + last) != 1)
        throw FacadeError(kSecretKeyUnusableCode, QStringLiteral("A secret cannot be sealed"));
    return kSealedPrefix + QString::fromLatin1(sealed.toBase64());
}

QString OpenSecret(const QString& stored)
{
    if (!IsSealedSecret(stored))
        NotOpened();
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kSealedPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kNonceSize + kTagSize)
        NotOpened();
    const QByteArray& sealed = decoded.decoded;
    const QByteArray key = Key();
    const int textSize = int(sealed.size()) - kNonceSize - kTagSize;
    QByteArray text(textSize, Qt::Uninitialized);
    QByteArray tag = sealed.right(kTagSize);
    const CipherContext context = NewContext();
    int written = 0;
    int last = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(sealed)) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(text), &written, Bytes(sealed) + kNonceSize, textSize) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, Bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(text) + written, &last) != 1)
        NotOpened();
    return QString::fromUtf8(text);
}

void SealClearSecrets(Database& database, const QString& table, const QString& keyColumn, const QStringList& columns)
{
    for (const QString& column : columns) {
        SqlQuery rows(database,
                      QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 IS NOT NULL AND %2 <> ''").arg(keyColumn, column, table));
        QList<std::pair<QVariant, QString>> clear;
        for (rows.Exec(); rows.Next();)
            if (!IsSealedSecret(rows.Value(1).toString()))
                clear.append({rows.Value(0), rows.Value(1).toString()});
        for (const auto& [key, value] : clear)
            SqlQuery(database, QStringLiteral("UPDATE %1 SET %2 = :sealed WHERE %3 = :key").arg(table, column, keyColumn))
                .Bind(QStringLiteral("sealed"), SealSecret(value))
                .Bind(QStringLiteral("key"), key)
                .Exec();
    }
}

} // namespace qor
