#pragma once

#include "OKBottomDlg.h"
#include "PartyServices.h"

#include <QString>

#include <vector>

namespace qor {

struct ModuleClass;
class ModuleRegistry;
class TZVTreeList;

// One command row of the picker.
struct TModuleCommandEntry {
    QString commandText;
    QString kind;
    QString moduleCaption;
};

// The "Module Command" picker: the modules of a container kind, each with the commands it offers
// for macros below it. OK is enabled on a command row.
class TfrmMacroCommand : public TOKBottomDlg {
    Q_OBJECT

public:
    explicit TfrmMacroCommand(const ModuleRegistry& modules, QWidget* parent = nullptr);

    // Lists the modules whose capability flags hold "My work" 0x10, casebook 0x20 or patient
    // administration 0x40; ctNone lists nothing.
    void SetMode(ContainerType mode);
    // The casebook type the modules see in their party while they give their commands; rebuilds
    // the list.
    void SetJournalTypeID(int journalTypeID);

    // The chosen command string; empty when none or a module row is chosen.
    QString GetCommandText() const;
    // The chosen command's kind word ("OverView", "New"), empty when none.
    QString GetCommandKind() const;
    // The caption of the module above the chosen command; empty for a module row.
    QString GetModuleCaption() const;

private:
    void Rebuild();
    void AddModuleRows(const ModuleClass& moduleClass);
    // Null without a chosen command row.
    const TModuleCommandEntry* ChosenEntry() const;
    void UpdateButtons();

    const ModuleRegistry& m_modules;
    ContainerType m_mode = ContainerType::ctNone;
    int m_journalTypeID = -1;
    TZVTreeList* m_commands;
    // Command rows carry their entry's index as tag; module rows -1.
    std::vector<TModuleCommandEntry> m_entries;
};

} // namespace qor
