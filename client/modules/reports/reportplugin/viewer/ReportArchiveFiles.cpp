/*
 * Keeps a process-wide set of the resolved paths of the archives made here, and recognises or
 * deletes a file by looking up its resolved path in that set. Paths are resolved both when stored
 * and when asked about, so two spellings of one file match.
 */
#include "ReportArchiveFiles.h"

#include "ZVTempFile.h"

#include <QFile>
#include <QFileInfo>
#include <set>

namespace qor {

namespace {

std::set<QString>& SessionArchives()
{
    static std::set<QString> archives;
    return archives;
}

// The absolute path with links resolved; empty for a file that does not exist.
QString Resolved(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

} // namespace

QString NewReportArchiveFile()
{
    const auto file = TZVTempFile::CreateIn(QString(), QStringLiteral("rep"), false);
    const QString path = Resolved(file->FileName());
    SessionArchives().insert(path);
    return path;
}

bool IsSessionReportArchive(const QString& path)
{
    const QString resolved = Resolved(path);
    return !resolved.isEmpty() && SessionArchives().count(resolved) > 0;
}

bool DeleteSessionReportArchive(const QString& path)
{
    if (!IsSessionReportArchive(path))
        return false;
    // Resolved before the removal: a file that is gone resolves to an empty path, and its entry
    // would then stay in the set.
    const QString resolved = Resolved(path);
    QFile::remove(resolved);
    SessionArchives().erase(resolved);
    return true;
}

} // namespace qor
