/*
 * Works out the program's folders from environment variables and the XDG locations. The user's
 * folders are created on every call, level by level, and a failure throws; the system-wide ones
 * are only computed. The log folder, and the temporary one when no runtime folder serves, lie
 * below the data folder, so asking for them creates that too.
 */
#include "AppFolders.h"

#include "Error.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace qor {

namespace {

const QString kProductFolder = QStringLiteral("Kavlen/Qor/");

QString WithTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Creates folder and its missing parents with mode 0700; an existing folder is kept as it is.
void EnsurePrivateFolder(const QString& folder)
{
    QString path;
    const QStringList parts = QDir::cleanPath(folder).split(QLatin1Char('/'));
    for (const QString& part : parts) {
        // "/home/u" splits into "", "home" and "u", so path grows as "/", "/home/", "/home/u/".
        // The empty first part stands for the root, which needs no creating.
        path += part + QLatin1Char('/');
        if (part.isEmpty())
            continue;
        const QByteArray native = QFile::encodeName(path);
        // Creating first and accepting EEXIST also works when another process makes the folder
        // meanwhile. EEXIST is reported for a plain file as well, hence the look at its type.
        if (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST) {
            struct stat info {};
            if (::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode))
                continue;
            // Gives the message below its reason, as mkdir's own error would only say that the
            // name exists.
            errno = ENOTDIR;
        }
        throw Exception(
            QStringLiteral("Cannot create the folder \"%1\": %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
}

QString UserDataBase()
{
    const QString home = qEnvironmentVariable("QOR_HOME");
    if (!home.isEmpty()) {
        if (!QDir::isAbsolutePath(home))
            throw Exception(QStringLiteral("QOR_HOME must be an absolute path, not \"%1\".").arg(home));
        return home;
    }
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        throw Exception(QStringLiteral("The user has no data folder: set HOME, XDG_DATA_HOME or QOR_HOME."));
    return dataHome;
}

// The first absolute entry of a colon-separated XDG folder list, else fallback.
QString FirstXdgFolder(const char* variable, const QString& fallback)
{
    const QStringList entries = qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Relative entries are skipped: "share:/opt/share" gives "/opt/share/".
    for (const QString& entry : entries) {
        if (QDir::isAbsolutePath(entry))
            return WithTrailingSlash(entry);
    }
    return WithTrailingSlash(fallback);
}

} // namespace

QString GetUserAppDataDir()
{
    const QString folder = WithTrailingSlash(UserDataBase()) + kProductFolder;
    EnsurePrivateFolder(folder);
    return folder;
}

QString GetUserLogDir()
{
    const QString folder = GetUserAppDataDir() + QStringLiteral("Log/");
    EnsurePrivateFolder(folder);
    return folder;
}

QString GetUserTempDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // QOR_HOME wins over the runtime folder, which keeps all of the user's folders under it. An
    // unset runtime variable is empty, hence not absolute.
    const bool inRuntime = qEnvironmentVariableIsEmpty("QOR_HOME") && QDir::isAbsolutePath(runtime);
    const QString folder = inRuntime ? WithTrailingSlash(runtime) + kProductFolder
                                     : GetUserAppDataDir() + QStringLiteral("Temp/");
    EnsurePrivateFolder(folder);
    return folder;
}

QString GetCommonAppDataDir()
{
    return FirstXdgFolder("XDG_DATA_DIRS", QStringLiteral("/usr/local/share")) + kProductFolder;
}

QString GetMachineConfigDir()
{
    return FirstXdgFolder("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")) + kProductFolder;
}

} // namespace qor
