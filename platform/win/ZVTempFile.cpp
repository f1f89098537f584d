#include "ZVTempFile.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace {

constexpr qint64 kCopyChunk = 64 * 1024;

std::atomic<quint32> g_nameCounter{0};

const char* const kCannotCreateFile = "Cannot create file %1";
const char* const kCannotCreateDirectory = "Cannot create directory %1";
const char* const kCannotDeleteFile = "Cannot delete file %1";
const char* const kCannotOpenFile = "Cannot open file %1";
const char* const kCannotCopyFile = "Cannot copy file %1";

[[noreturn]] void Fail(const char* text, const QString& path)
{
    throw EZVTempFileError(QString::fromLatin1(text).arg(path));
}

// A directory of this user that nobody else may enter.
bool IsPrivateFolder(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The user's private temporary folder, created when missing.
QString DefaultFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/Qor-") + QString::number(::geteuid());
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        Fail(kCannotCreateDirectory, folder);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !IsPrivateFolder(info))
        Fail(kCannotCreateDirectory, folder);
    return folder;
}

QString FolderFor(const QString& requested)
{
    if (requested.isEmpty())
        return DefaultFolder();
    if (!QDir().mkpath(requested))
        Fail(kCannotCreateDirectory, requested);
    return requested;
}

QString FileNameSuffix(QString extension)
{
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    return extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
}

// Creates a new empty file with the next free counter name in folder and returns its path.
QString CreateUniqueFile(const QString& folder, const QString& suffix)
{
    const QDir dir(folder);
    if (suffix.contains(QLatin1Char('/')))
        Fail(kCannotCreateFile, dir.filePath(suffix));
    for (;;) {
        const quint32 number = g_nameCounter.fetch_add(1);
        const QString path = dir.filePath(QStringLiteral("%1").arg(number, 8, 16, QLatin1Char('0')).toUpper() + suffix);
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            Fail(kCannotCreateFile, path);
    }
}

bool RemoveFromDisk(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

} // namespace

TZVTempFile::TZVTempFile() : TZVTempFile(QString(), QStringLiteral("tmp"), true) {}

TZVTempFile::TZVTempFile(QString Extension) : TZVTempFile(QString(), std::move(Extension), true) {}

TZVTempFile::TZVTempFile(const QString& folder, QString extension, bool deleteOnFree)
    : m_fileName(CreateUniqueFile(FolderFor(folder), FileNameSuffix(std::move(extension)))), m_deleteOnFree(deleteOnFree)
{
}

std::unique_ptr<TZVTempFile> TZVTempFile::CreateIn(const QString& Folder, QString Extension, bool DeleteOnFree)
{
    return std::unique_ptr<TZVTempFile>(new TZVTempFile(Folder, std::move(Extension), DeleteOnFree));
}

TZVTempFile::~TZVTempFile()
{
    if (m_deleteOnFree && !RemoveFromDisk(m_fileName))
        qWarning("Cannot delete file %s", qUtf8Printable(m_fileName));
}

void TZVTempFile::WriteFromStream(QIODevice& Stream)
{
    if (!Stream.isReadable() || (!Stream.isSequential() && !Stream.seek(0)))
        Fail(kCannotCopyFile, m_fileName);
    QFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(kCannotCreateFile, m_fileName);
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = Stream.read(chunk.data(), chunk.size())) > 0) {
        if (file.write(chunk.constData(), got) != got)
            Fail(kCannotCreateFile, m_fileName);
    }
    if (!file.flush())
        Fail(kCannotCreateFile, m_fileName);
}

void TZVTempFile::CopyToStream(QIODevice& Stream) const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(kCannotOpenFile, m_fileName);
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            Fail(kCannotOpenFile, m_fileName);
        if (got == 0)
            break;
        if (Stream.write(chunk.constData(), got) != got)
            Fail(kCannotCopyFile, m_fileName);
    }
}

bool TZVTempFile::DeleteFile()
{
    return RemoveFromDisk(m_fileName);
}

void TZVTempFile::Remove()
{
    if (!DeleteFile())
        Fail(kCannotDeleteFile, m_fileName);
}

} // namespace qor
