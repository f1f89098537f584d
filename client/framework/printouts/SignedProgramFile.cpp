#include "SignedProgramFile.h"

#include "Registry.h"
#include "SignedLibrary.h"

#include <QFile>

namespace qor {

namespace {

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw EZVTempFileError(QStringLiteral("Cannot create file %1").arg(fileName));
}

} // namespace

QByteArray ConfiguredExternalProgramKey(const Registry& machine)
{
    return machine.ReadBinary(QString::fromLatin1(kExternalProgramKey), QString::fromLatin1(kExternalProgramPublicKey))
        .value_or(QByteArray());
}

TSignedProgramFile::TSignedProgramFile(const QString& extension) : m_file(std::make_unique<TZVTempFile>(extension)) {}

TSignedProgramFile::~TSignedProgramFile()
{
    QFile::remove(SignatureFileName());
}

void TSignedProgramFile::Write(const QByteArray& program, const QByteArray& signature)
{
    WriteBytes(FileName(), program);
    WriteBytes(SignatureFileName(), signature);
}

bool TSignedProgramFile::Verifies(const QByteArray& publicKey, PluginRole role) const
{
    QFile program(FileName());
    QFile signature(SignatureFileName());
    if (program.size() > kPluginMaxBytes || !program.open(QIODevice::ReadOnly) || !signature.open(QIODevice::ReadOnly))
        return false;
    return VerifyDetachedSignature(role, program.readAll(), signature.readAll(), publicKey);
}

void TSignedProgramFile::Delete()
{
    QFile::remove(SignatureFileName());
    m_file->DeleteFile();
}

} // namespace qor
