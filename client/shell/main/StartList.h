#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qor {

// The saved work "auto.run" and the developer's start list "debug.txt", in the user's data folder.
inline constexpr auto kAutoRunFileName = "auto.run";
inline constexpr auto kDebugStartFileName = "debug.txt";

// One open container as "Save work and exit" keeps it: "My work" is journal type 0, patient 0.
struct TSavedContainer {
    int JournalTypeID = 0;
    int PatientID = 0;
    // The container's frames as module steps joined by "#".
    QString OpenFramesCommand;
};

// The lines of the saved work: the header "AutoRun:<user>:<unit>", then one journal command per
// container, the others in order and the active one last. No containers, no lines.
QStringList AutoRunLines(int userId, int unitId, const QList<TSavedContainer>& containers, int activeIndex);

// Written as UTF-8 with byte order mark, lines ending in CR LF, replacing the file. Throws
// qor::Exception when it cannot be written.
void WriteStartListFile(const QString& path, const QStringList& lines);
// The encoding comes from the byte order mark, the system's without one; empty lines are dropped.
QStringList ReadStartListFile(const QString& path);

// What the next replay step is.
enum class TStartStep {
    None,           // no lines left
    Run,            // a journal command to run through the command entry
    Skip,           // a line starting with "-", dropped
    HeaderAccepted, // the header names this user and unit: "auto.run" is deleted
    HeaderRefused,  // the header names someone else: nothing is replayed, the file stays
    Stop,           // a line that reads as nothing: the replay waits, the line stays first
};

struct TStartListStep {
    TStartStep Kind = TStartStep::None;
    QString Command;
};

// The lines a login replays one at a time.
class TStartList {
public:
    // folder ends with "/".
    explicit TStartList(QString folder);

    // "auto.run" when it exists, else "debug.txt" without its first line when that line's first
    // ";"-field is "login"; nothing found leaves the lines as they were. True when the lines came
    // from "debug.txt".
    bool Read();

    struct DebugSwitches {
        bool DebugLog = false;
        bool DebugMenu = false;
    };
    // Takes the lines "debuglogon" and "debugmenuon" (any case) out of the list.
    DebugSwitches TakeDebugSwitches();

    // Takes the next step off the list for the logged-in user at the session's unit.
    TStartListStep Next(int userId, int unitId);

    bool HasLines() const { return !m_lines.isEmpty(); }
    const QStringList& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

    QString AutoRunPath() const { return m_folder + QLatin1String(kAutoRunFileName); }
    QString DebugStartPath() const { return m_folder + QLatin1String(kDebugStartFileName); }

private:
    QString m_folder;
    QStringList m_lines;
};

} // namespace qor
