/*
 * Reads and writes the user's tool list and starts a tool from its command text. RunToolCommand
 * has ResolveToolCommand decide what the text names, then passes the result to the launcher,
 * either the desktop one or one installed in its place. Resolving looks at the file system and the
 * search path but starts nothing, so it can be called on its own.
 */
#include "ExternalTools.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringConverter>
#include <QStringDecoder>
#include <QUrl>

namespace qor {

namespace {

class DesktopToolLauncher final : public IToolLauncher {
public:
    void StartProgram(const QString& program, const QStringList& arguments) override
    {
        QProcess::startDetached(program, arguments);
    }
    void OpenAddress(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }
};

// Returns the slot by reference, so that InstallToolLauncher can write what Launcher reads. The
// slot does not own: whoever installs a launcher must install nullptr or another one before
// destroying it.
IToolLauncher*& InstalledLauncher()
{
    static IToolLauncher* launcher = nullptr;
    return launcher;
}

IToolLauncher& Launcher()
{
    static DesktopToolLauncher desktop;
    IToolLauncher* installed = InstalledLauncher();
    return installed ? *installed : desktop;
}

QString DecodeText(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    QStringDecoder decode(marked.value_or(QStringConverter::System));
    QString text = decode(bytes);
    // A mark left in the text would become part of the first caption.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

bool IsAddress(const QString& text)
{
    // A drive letter can parse as a scheme too, "C:/a.txt" as "c", so having a scheme is not
    // enough to be an address.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

// An executable given with a folder must exist as such; a bare name is looked up on the path.
QString ExecutableOf(const QString& program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

} // namespace

QList<TExternalTool> ReadToolsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Two tools with a blank line between them, each line ended by a break, split into four parts;
    // the empty fourth is dropped and three entries remain.
    QStringList lines = DecodeText(file.readAll()).split(QLatin1Char('\n'));
    if (lines.constLast().isEmpty())
        lines.removeLast(); // the break that ends the last line
    // A blank line is an entry too: entries are numbered by their line.
    QList<TExternalTool> tools;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype separator = line.indexOf(QLatin1Char(';'));
        if (separator <= 0)
            tools.append(TExternalTool{});
        else
            tools.append({line.left(separator), line.mid(separator + 1)});
    }
    return tools;
}

bool WriteToolsFile(const QString& path, const QList<TExternalTool>& tools)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bytes("\xEF\xBB\xBF");
    for (const TExternalTool& tool : tools)
        bytes += (tool.Caption + QLatin1Char(';') + tool.Command).toUtf8() + "\r\n";
    // write may only fill a buffer, so flush is needed to learn of a failure on disk.
    return file.write(bytes) == bytes.size() && file.flush();
}

TToolLaunch ResolveToolCommand(const QString& command)
{
    // In C:/My Tools/edit.exe "a b.txt" -r the first dot is the one before exe, and the next blank
    // ends the target C:/My Tools/edit.exe; the arguments become a b.txt and -r.
    const qsizetype dot = command.indexOf(QLatin1Char('.'));
    const qsizetype blank = dot < 0 ? -1 : command.indexOf(QLatin1Char(' '), dot);
    const QString target = blank < 0 ? command : command.left(blank);
    const QString parameters = blank < 0 ? QString() : command.mid(blank + 1);
    if (target.isEmpty())
        return {};
    if (IsAddress(target))
        return {TToolLaunch::Kind::Open, target, {}};
    // Tried before the plain file test, which an executable given with a folder would pass too and
    // then be opened as a document.
    if (const QString program = ExecutableOf(target); !program.isEmpty())
        return {TToolLaunch::Kind::Program, program, QProcess::splitCommand(parameters)};
    if (QFileInfo(target).isFile())
        return {TToolLaunch::Kind::Open, QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()).toString(), {}};
    return {};
}

void InstallToolLauncher(IToolLauncher* launcher)
{
    InstalledLauncher() = launcher;
}

void OpenDesktopAddress(const QString& address)
{
    Launcher().OpenAddress(address);
}

void RunToolCommand(const QString& command)
{
    const TToolLaunch launch = ResolveToolCommand(command);
    switch (launch.What) {
    case TToolLaunch::Kind::Program:
        Launcher().StartProgram(launch.Target, launch.Arguments);
        return;
    case TToolLaunch::Kind::Open:
        Launcher().OpenAddress(launch.Target);
        return;
    case TToolLaunch::Kind::Nothing:
        return;
    }
}

} // namespace qor
