#include "SignedLibrary.h"

#include <QFile>

#include <dlfcn.h>
#include <sodium.h>
#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace qor {

namespace {

QByteArray ReadWhole(const QString& fileName, qint64 maxBytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw PluginError(QStringLiteral("The plug-in file \"%1\" cannot be read").arg(fileName));
    if (file.size() > maxBytes)
        throw PluginError(QStringLiteral("The plug-in file \"%1\" is too large").arg(fileName));
    return file.read(maxBytes + 1);
}

// An anonymous in-memory file holding bytes; the caller closes its descriptor.
int MemoryFileOf(const QByteArray& bytes)
{
    const int fd = memfd_create("qor-plugin", MFD_CLOEXEC);
    if (fd < 0)
        throw PluginError(QStringLiteral("No in-memory file for a plug-in can be made"));
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0) {
            ::close(fd);
            throw PluginError(QStringLiteral("The plug-in cannot be copied into memory"));
        }
        written += n;
    }
    return fd;
}

QByteArray MemoryFilePath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

} // namespace

QByteArray SignedContent(PluginRole role, const QByteArray& content)
{
    const std::string_view name = PluginRoleName(role);
    return QByteArray(name.data(), qsizetype(name.size())) + '\n' + content;
}

namespace {

QString RoleText(PluginRole role)
{
    const std::string_view name = PluginRoleName(role);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

bool VerifyDetachedSignature(PluginRole role, const QByteArray& content, const QByteArray& signature, const QByteArray& publicKey)
{
    if (signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    if (sodium_init() < 0)
        throw PluginError(QStringLiteral("The cryptography library cannot be initialised"));
    const QByteArray signedContent = SignedContent(role, content);
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(signedContent.constData()),
                                       static_cast<unsigned long long>(signedContent.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

SignedLibrary SignedLibrary::Load(const QString& fileName, const QByteArray& publicKey, PluginRole role)
{
    if (publicKey.size() != kPluginPublicKeyBytes)
        throw PluginError(QStringLiteral("No valid public key for plug-ins is configured"));
    const QByteArray content = ReadWhole(fileName, kPluginMaxBytes);
    const QByteArray signature = ReadWhole(fileName + QStringLiteral(".sig"), kPluginSignatureBytes);
    if (!VerifyDetachedSignature(role, content, signature, publicKey))
        throw PluginError(
            QStringLiteral("The signature of the plug-in \"%1\" does not verify as a %2").arg(fileName, RoleText(role)));
    const int fd = MemoryFileOf(content);
    void* handle = dlopen(MemoryFilePath(fd).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ::close(fd);
        throw PluginError(
            QStringLiteral("The plug-in \"%1\" cannot be loaded: %2").arg(fileName, QString::fromLocal8Bit(dlerror())));
    }
    return SignedLibrary(fileName, handle, fd);
}

SignedLibrary::SignedLibrary(SignedLibrary&& other) noexcept
    : m_fileName(std::move(other.m_fileName)), m_handle(std::exchange(other.m_handle, nullptr)),
      m_memoryFile(std::exchange(other.m_memoryFile, -1))
{
}

SignedLibrary& SignedLibrary::operator=(SignedLibrary&& other) noexcept
{
    if (this != &other) {
        Unload();
        m_fileName = std::move(other.m_fileName);
        m_handle = std::exchange(other.m_handle, nullptr);
        m_memoryFile = std::exchange(other.m_memoryFile, -1);
    }
    return *this;
}

SignedLibrary::~SignedLibrary()
{
    Unload();
}

void* SignedLibrary::Symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

// The loader knows a library by its path. A library that stays mapped after dlclose (one with
// unique symbols cannot be unloaded) keeps its memory file open, so that no later library gets
// its path and is taken for it.
void SignedLibrary::Unload() noexcept
{
    if (!m_handle)
        return;
    dlclose(std::exchange(m_handle, nullptr));
    const int fd = std::exchange(m_memoryFile, -1);
    if (void* still = dlopen(MemoryFilePath(fd).constData(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(still);
        return;
    }
    ::close(fd);
}

} // namespace qor
