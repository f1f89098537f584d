#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qor {

// The user's tool list "Tools.txt" in the user's data folder: one "caption;command" a line.
inline constexpr auto kToolsFileName = "Tools.txt";

struct TExternalTool {
    QString Caption;
    // What follows the first ";": a program with its parameters, a document or an address.
    QString Command;
};

// Each line splits at its first ";" only; a line without ";" or with an empty caption is a tool
// without caption and command. A missing file gives no tools. The encoding comes from a byte
// order mark, the system's without one.
QList<TExternalTool> ReadToolsFile(const QString& path);
// UTF-8 with byte order mark, CR LF, replacing the file. False when it cannot be written.
bool WriteToolsFile(const QString& path, const QList<TExternalTool>& tools);

// How a tool's command is started. Nothing is handed to a shell: a program gets its parameters
// as a list, an address or a document goes to the desktop's opener.
struct TToolLaunch {
    enum class Kind { Nothing, Program, Open };
    Kind What = Kind::Nothing;
    // The program's path, or the address (a local file as a file URL).
    QString Target;
    QStringList Arguments;
};

// The program part ends at the first blank after the first "." (so a program path may hold
// blanks before its extension); a command without "." is taken whole. An http, https or mailto
// address is opened; an executable file (or one found on the path) is started with the rest
// split into arguments at blanks, double quotes honoured and nothing expanded; another
// existing file is opened as a document; anything else starts nothing.
TToolLaunch ResolveToolCommand(const QString& command);

// Starts programs and opens addresses; tests install their own.
class IToolLauncher {
public:
    virtual ~IToolLauncher() = default;
    virtual void StartProgram(const QString& program, const QStringList& arguments) = 0;
    virtual void OpenAddress(const QString& address) = 0;
};

// nullptr restores the default (a detached process; the desktop's opener). Kept, not owned.
void InstallToolLauncher(IToolLauncher* launcher);
// Starts the tool's command; a command that starts nothing gives no message, nor does a failure.
void RunToolCommand(const QString& command);
// Hands an address to the desktop's opener (through the installed launcher).
void OpenDesktopAddress(const QString& address);

} // namespace qor
