#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qor {

// Answers of an external command (the client's CmdResult).
enum ExternalCommandAnswer : int {
    ecNothingDone = -1,
    ecDone = 0,
    ecInvalid = 1,
    ecBusy = 2,
    ecAlreadyActive = 3,
    ecCannotLeave = 4,
    ecRefused = 5,
    ecCasebookBusy = 6,
};

inline constexpr auto kInvalidExternalCommandMessage = "Invalid external command: ";

struct TExternalUnit {
    int UnitID = 0;
    QString Name;
};

// What the translation looks up in the running client.
struct TExternalCommandLookups {
    // The journal type of a casebook named so for the logged-in unit; 0 when none is.
    std::function<int(const QString& name)> JournalTypeByName;
    // The user's default casebook for the logged-in unit; -1 when unset.
    std::function<int()> DefaultCasebook;
    // The stored macro's text for its GUID in the active party's context; empty when unknown.
    std::function<QString(const QString& macroId)> StoredMacro;
    // Registers or updates the patient of a PatientAttributes document; the user confirms.
    std::function<void(const QString& document)> RegisterPatient;
    // The unit a whole number (its id) or a name names, with its name; none when no unit is so.
    std::function<std::optional<TExternalUnit>(const QString& key)> UnitByKey;
};

// The translation of a command text: the macro text for the main window, or the answer 1 with
// the offending text (shown unless [SILENTMSG] came first).
struct TTranslatedCommand {
    int Result = ecDone;
    QString MacroText;
    QString OffendingText;
    bool Silent = false;
};

// Translates commands in square brackets ("[" keyword { ";" field } "]") into the client's
// module command strings. Outside fields never reach the macro text unescaped: a code number or
// parameter that would add steps makes the command invalid.
TTranslatedCommand TranslateExternalCommand(const QString& command, const TExternalCommandLookups& lookups);

// The number of "[" equals that of "]" and none closes before it opens.
bool BracketsBalanced(const QString& text);
// Takes the first bracketed command (with its nested brackets) off rest; text before it is dropped.
QString ExtractFirstCommand(QString& rest);
// The fields after the keyword; "{BDATA}" text "{EDATA}" is one field, escaped for a module parameter.
QStringList SplitCommandFields(const QString& command);
// The lines of "[HELP]".
QString ExternalCommandUsage();

} // namespace qor
