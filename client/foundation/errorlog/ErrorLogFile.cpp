#include "ErrorLogFile.h"

#include "AppFolders.h"
#include "Error.h"
#include "OsUser.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace {

[[noreturn]] void ThrowFileError(const QString& action, const QString& path)
{
    throw Exception(
        QStringLiteral("Cannot %1 the error log \"%2\": %3").arg(action, path, QString::fromLocal8Bit(std::strerror(errno))));
}

void WriteAll(int fd, const QByteArray& bytes, const QString& path)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            ThrowFileError(QStringLiteral("write"), path);
        done += written;
    }
}

QString FileSafe(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe) {
        const bool allowed = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') || c == QLatin1Char('_') ||
                             c == QLatin1Char('-');
        if (!allowed)
            c = QLatin1Char('_');
    }
    return safe;
}

// The log opened and locked exclusively. When a flush replaced or deleted the file while this
// process waited for the lock, the file now at the path is opened instead. Closing unlocks.
class LockedLog {
public:
    enum class Mode { OpenExisting, Create };

    LockedLog(const QString& path, Mode mode) : m_path(path)
    {
        const QByteArray native = QFile::encodeName(path);
        const int flags = O_RDWR | O_APPEND | O_CLOEXEC | (mode == Mode::Create ? O_CREAT : 0);
        for (;;) {
            m_fd = ::open(native.constData(), flags, 0600);
            if (m_fd < 0) {
                if (mode == Mode::OpenExisting && errno == ENOENT)
                    return;
                ThrowFileError(QStringLiteral("open"), path);
            }
            Lock();
            if (IsStillAtPath(native))
                break;
            Close();
        }
        if (mode == Mode::Create && ::fchmod(m_fd, 0600) != 0)
            ThrowClosing(QStringLiteral("protect"));
    }

    ~LockedLog() { Close(); }
    LockedLog(const LockedLog&) = delete;
    LockedLog& operator=(const LockedLog&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }

    QByteArray ReadAll()
    {
        QByteArray content;
        char chunk[8192];
        for (off_t offset = 0;;) {
            const ssize_t got = ::pread(m_fd, chunk, sizeof chunk, offset);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                ThrowClosing(QStringLiteral("read"));
            if (got == 0)
                return content;
            content.append(chunk, got);
            offset += got;
        }
    }

private:
    void Lock()
    {
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR)
                ThrowClosing(QStringLiteral("lock"));
        }
    }

    bool IsStillAtPath(const QByteArray& native) const
    {
        struct stat opened {
        }, current{};
        return ::fstat(m_fd, &opened) == 0 && ::stat(native.constData(), &current) == 0 && opened.st_dev == current.st_dev &&
               opened.st_ino == current.st_ino;
    }

    [[noreturn]] void ThrowClosing(const QString& action)
    {
        const int error = errno;
        Close();
        errno = error;
        ThrowFileError(action, m_path);
    }

    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    QString m_path;
    int m_fd = -1;
};

QList<QByteArray> LinesOf(const QByteArray& content)
{
    QList<QByteArray> lines = content.split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

// Writes lines to a new file beside path and renames it over path.
void ReplaceFile(const QString& path, const QList<QByteArray>& lines)
{
    const QString replacement = path + QStringLiteral(".new");
    const QByteArray native = QFile::encodeName(replacement);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        ThrowFileError(QStringLiteral("rewrite"), path);
    try {
        if (::fchmod(fd, 0600) != 0)
            ThrowFileError(QStringLiteral("protect"), replacement);
        WriteAll(fd, lines.join('\n') + '\n', replacement);
        if (::fsync(fd) != 0)
            ThrowFileError(QStringLiteral("flush"), replacement);
    } catch (...) {
        ::close(fd);
        ::unlink(native.constData());
        throw;
    }
    ::close(fd);
    if (::rename(native.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(native.constData());
        errno = error;
        ThrowFileError(QStringLiteral("replace"), path);
    }
}

} // namespace

ErrorLogFile::ErrorLogFile(QString path) : m_path(std::move(path)) {}

ErrorLogFile ErrorLogFile::ForCurrentUser()
{
    return ErrorLogFile(GetUserLogDir() + QStringLiteral("ERR_") + FileSafe(OsUserName()) + QStringLiteral(".log"));
}

void ErrorLogFile::Append(const ErrorLogEntry& entry) const
{
    LockedLog log(m_path, LockedLog::Mode::Create);
    WriteAll(log.Fd(), entry.Line + '\n', m_path);
}

QList<ErrorLogEntry> ErrorLogFile::Entries() const
{
    LockedLog log(m_path, LockedLog::Mode::OpenExisting);
    QList<ErrorLogEntry> entries;
    if (!log.IsOpen())
        return entries;
    for (const QByteArray& line : LinesOf(log.ReadAll()))
        entries.append(ParseErrorLogLine(line));
    return entries;
}

bool ErrorLogFile::Remove(const ErrorLogEntry& entry) const
{
    LockedLog log(m_path, LockedLog::Mode::OpenExisting);
    if (!log.IsOpen())
        return false;
    QList<QByteArray> lines = LinesOf(log.ReadAll());
    if (!lines.removeOne(entry.Line))
        return false;
    if (!lines.isEmpty())
        ReplaceFile(m_path, lines);
    else if (::unlink(QFile::encodeName(m_path).constData()) != 0)
        ThrowFileError(QStringLiteral("delete"), m_path);
    return true;
}

} // namespace qor
