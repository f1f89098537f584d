#pragma once

#include "Error.h"
#include "PluginRoles.h"

#include <QByteArray>
#include <QString>

namespace qor {

// A plug-in library that was not loaded: missing, unsigned, signed with another key or for
// another role, altered, or refused by the dynamic loader.
class PluginError : public Exception {
public:
    using Exception::Exception;
};

// Sizes of an Ed25519 public key and of a detached signature, in bytes.
inline constexpr int kPluginPublicKeyBytes = 32;
inline constexpr int kPluginSignatureBytes = 64;
// Larger library files are refused before they are read whole.
inline constexpr qint64 kPluginMaxBytes = qint64(128) * 1024 * 1024;

// What the signature of content for the role covers: the role's name, a line break, the content.
QByteArray SignedContent(PluginRole role, const QByteArray& content);

// Whether signature is the detached Ed25519 signature by the key publicKey of content signed for
// the role.
bool VerifyDetachedSignature(PluginRole role, const QByteArray& content, const QByteArray& signature,
                             const QByteArray& publicKey);

// A shared object loaded only after its detached signature for the role (the file beside it with
// ".sig" appended, 64 raw bytes) verifies against the configured public key. The bytes that were
// verified are the bytes that are loaded: they are read once and loaded from an anonymous
// in-memory file, so the file on disk changing afterwards changes nothing. Unloaded when the
// object goes; whatever the library made must be gone by then.
class SignedLibrary {
public:
    // Throws PluginError.
    static SignedLibrary Load(const QString& fileName, const QByteArray& publicKey, PluginRole role);

    SignedLibrary(SignedLibrary&& other) noexcept;
    SignedLibrary& operator=(SignedLibrary&& other) noexcept;
    SignedLibrary(const SignedLibrary&) = delete;
    SignedLibrary& operator=(const SignedLibrary&) = delete;
    ~SignedLibrary();

    const QString& FileName() const { return m_fileName; }
    // The exported symbol; nullptr when the library has none of that name.
    void* Symbol(const char* name) const;

private:
    SignedLibrary(QString fileName, void* handle, int memoryFile)
        : m_fileName(std::move(fileName)), m_handle(handle), m_memoryFile(memoryFile)
    {
    }
    void Unload() noexcept;

    QString m_fileName;
    void* m_handle;
    int m_memoryFile; // the in-memory copy the library was loaded from
};

} // namespace qor
