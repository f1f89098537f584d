#pragma once

#include "PluginRoles.h"
#include "ZVTempFile.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace qor {

class Registry;

// Where the machine's configuration pins the public key (binary "PluginPublicKey", 32 bytes) that
// signs the programs the server keeps for the school health modules: casebook printout libraries
// and pupil-import programs. Only an administrator may change it; without a key nothing runs.
inline constexpr char kExternalProgramKey[] = "\\software\\Kavlen\\Qor\\ExternalPrograms";
inline constexpr char kExternalProgramPublicKey[] = "PluginPublicKey";

// The pinned key; empty when the machine's configuration has none.
QByteArray ConfiguredExternalProgramKey(const Registry& machine);

// A program fetched from the server into the user's private temporary folder with its detached
// signature beside it ("<file>.sig"); both files go when the object goes.
class TSignedProgramFile {
public:
    // A new empty file with the extension; throws EZVTempFileError "Cannot create file %s".
    explicit TSignedProgramFile(const QString& extension);
    ~TSignedProgramFile();
    TSignedProgramFile(const TSignedProgramFile&) = delete;
    TSignedProgramFile& operator=(const TSignedProgramFile&) = delete;

    const QString& FileName() const { return m_file->FileName(); }
    QString SignatureFileName() const { return FileName() + QStringLiteral(".sig"); }

    // Writes the program's bytes and its signature; throws EZVTempFileError.
    void Write(const QByteArray& program, const QByteArray& signature);
    // Whether the file's bytes, as they are now, carry a valid signature by publicKey for the role.
    bool Verifies(const QByteArray& publicKey, PluginRole role) const;
    // Deletes both files at once.
    void Delete();

private:
    std::unique_ptr<TZVTempFile> m_file;
};

} // namespace qor
