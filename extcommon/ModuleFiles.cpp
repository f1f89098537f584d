#include "ModuleFiles.h"

#include "AppFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qor {

namespace {

QString CanonicalFolder(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical + u'/';
}

} // namespace

bool IsModuleWritablePath(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.split(u'/').contains(QLatin1String("..")))
        return false;
    const QFileInfo file(QDir::cleanPath(path));
    // The folder may be the one new folder the write makes.
    QString folder = CanonicalFolder(file.absolutePath());
    if (folder.isEmpty())
        folder = CanonicalFolder(QFileInfo(file.absolutePath()).absolutePath());
    if (folder.isEmpty() || (file.exists() && file.isSymLink()))
        return false;
    for (const QString& root : {GetUserTempDir(), GetUserAppDataDir()}) {
        const QString allowed = CanonicalFolder(root);
        if (!allowed.isEmpty() && folder.startsWith(allowed))
            return true;
    }
    return false;
}

bool EnsureModuleFileFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return QDir(folder).exists() || QDir().mkdir(folder);
}

void WriteModuleFile(const QString& path, const QString& text, bool append)
{
    if (!IsModuleWritablePath(path))
        throw EModuleFileError(QStringLiteral("External modules may not write \"%1\".").arg(path).toStdString());
    QString content = text;
    if (!content.contains(u'\r'))
        content.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QFile file(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!file.open(mode) || file.write((content + QStringLiteral("\r\n")).toUtf8()) < 0)
        throw EModuleFileError(QStringLiteral("Cannot write file %1").arg(path).toStdString());
}

} // namespace qor
