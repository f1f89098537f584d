#pragma once

#include <QString>
#include <QStringList>

namespace qor {

class TRegItem;

// A stored macro's reference: its GUID and whether it is in the user's list (else the common one).
struct TCommandIDRec {
    QString MacroID;
    bool UserList = false;
};

// The macro lists of the settings tree, below the root given:
//   "dbUserCommandList" / "dbCommonCommandList" (the user's list / the common list)
//     "CT[" journal type "]"            the macros offered for a casebook type: "cmd[n]" = GUID
//     "ctUser" | "ctCasebook" | "ctPatientAdm"   one folder per context kind 1, 2, 3
//       "CommandList[n]"                one macro: "Name" (escaped), "GUID", "Command"
//       "DefaultMacro[" id "]"          the default macro's GUID of a unit (kind 1) or casebook type
// Names are stored escaped (EncodeCommandText) so that they can stand in macro text.
// Unknown context kinds have no folder.
class TMactoListCommand {
public:
    explicit TMactoListCommand(TRegItem& root) : m_root(root) {}

    // "dbUserCommandList\CT[" id "]" or "dbCommonCommandList\CT[" id "]"; nullptr when absent.
    TRegItem* GetCasebookMacroFolder(bool userList, int journalTypeID) const;
    // The GUIDs of the casebook folder's "cmd[" entries, in order.
    QStringList GetCasebookMacroIDs(bool userList, int journalTypeID) const;
    // The decoded name of the macro with that GUID; empty when not found.
    QString GetMacroName(bool userList, int contextKind, const QString& macroID) const;
    // The default macro's GUID of a unit (kind 1) or casebook type (kinds 2 and 3); empty when none.
    QString GetDefaultMacroID(bool userList, int contextKind, int id) const;
    // The user's default, else the common one; an empty MacroID when neither list has one.
    TCommandIDRec FindDefaultMacro(int contextKind, int id) const;

    // Adds the macro, or replaces the name and command of the one with that GUID.
    // Throws ECommandError for an unknown context kind.
    void StoreMacro(bool userList, int contextKind, const QString& macroID, const QString& name, const QString& command);
    // Adds the GUID to the casebook type's folder unless it is there.
    void AddCasebookMacro(bool userList, int journalTypeID, const QString& macroID);
    // Throws ECommandError for an unknown context kind.
    void SetDefaultMacroID(bool userList, int contextKind, int id, const QString& macroID);

private:
    TRegItem& m_root;
};

// The stored macro as macro text: "MacroName=" escaped name "#MacroID=" GUID "#" command;
// empty when the context kind's folder of that list has no such macro.
QString GetMacroCommandString(const TRegItem& root, bool userList, int contextKind, const QString& macroID);

} // namespace qor
