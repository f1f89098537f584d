/*
 * Turns a document into the path of a program that can open it. The MIME type is taken first, then
 * each type it derives from; for each one the defaults in the mimeapps.list files come before a
 * scan of the desktop entries. Entry names from either source go through ExecProgram, and one that
 * yields no runnable program is passed over. Files are read anew on each lookup; nothing is
 * cached.
 */
#include "AssociatedProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace qor {

namespace {

// The value of key in group of a desktop-style file; empty when absent.
QString GroupValue(const QString& file, const QString& group, const QString& key)
{
    QFile entries(file);
    if (!entries.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString header = u'[' + group + u']';
    bool inGroup = false;
    while (!entries.atEnd()) {
        const QString line = QString::fromUtf8(entries.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == header;
            continue;
        }
        // The first "=" splits the line, so a value may hold more of them.
        // "text/plain=a.desktop;b.desktop;" gives "a.desktop;b.desktop;" for the key text/plain.
        const qsizetype equals = line.indexOf(u'=');
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

QStringList MimeAppsLists()
{
    // The order is the priority: ProgramForType takes the first list that leads to a program.
    // Paths of missing files may stay in, since GroupValue gives an empty value for them.
    QStringList lists;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    return lists;
}

QStringList DesktopEntriesListing(const QString& type)
{
    QStringList entries;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        for (const QFileInfo& entry : QDir(folder).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name))
            if (GroupValue(entry.filePath(), QStringLiteral("Desktop Entry"), QStringLiteral("MimeType"))
                    .split(u';')
                    .contains(type))
                entries << entry.fileName();
    return entries;
}

QString ExecProgram(const QString& desktopEntry)
{
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopEntry);
    if (file.isEmpty())
        return {};
    const QStringList words = QProcess::splitCommand(GroupValue(file, QStringLiteral("Desktop Entry"), QStringLiteral("Exec")));
    if (words.isEmpty())
        return {};
    // Just the first word counts, so "/usr/bin/editor %F" gives "/usr/bin/editor". A bare name is
    // searched in PATH; if that fails, the empty path is not executable and the result is empty.
    const QString program = QFileInfo(words.first()).isAbsolute() ? words.first() : QStandardPaths::findExecutable(words.first());
    return QFileInfo(program).isExecutable() ? program : QString();
}

QString ProgramForType(const QString& type)
{
    for (const QString& list : MimeAppsLists())
        for (const QString& entry :
             GroupValue(list, QStringLiteral("Default Applications"), type).split(u';', Qt::SkipEmptyParts))
            if (const QString program = ExecProgram(entry); !program.isEmpty())
                return program;
    for (const QString& entry : DesktopEntriesListing(type))
        if (const QString program = ExecProgram(entry); !program.isEmpty())
            return program;
    return {};
}

} // namespace

QString AssociatedProgram(const QString& document)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(document);
    // An entry that merely lists the exact type wins over a default set for a parent type.
    for (const QString& name : QStringList{type.name()} + type.allAncestors())
        if (const QString program = ProgramForType(name); !program.isEmpty())
            return program;
    return {};
}

} // namespace qor
