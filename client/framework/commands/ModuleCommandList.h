#pragma once

#include "OpenModuleCommand.h"
#include "ViewStates.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qor {

// One command a module offers in menus and macro editors.
struct TZVOpenModuleCommandItem {
    QString caption;
    std::unique_ptr<TZVOpenModuleCommand> command;
};

// The commands one module offers; every command is made for that module.
class TZVOpenModuleCommandList {
public:
    explicit TZVOpenModuleCommandList(int moduleID) : m_moduleID(moduleID) {}

    int ModuleID() const { return m_moduleID; }
    int Count() const { return int(m_items.size()); }

    // A new command of the module; mcNew without a view state gets vsNew. Returns its index.
    int Add(const QString& caption, TModuleCommand command, TViewState viewState = TViewState::vsNone);
    // Throws ECommandError for an index out of range.
    TZVOpenModuleCommandItem& GetItem(int index);
    const TZVOpenModuleCommandItem& GetItem(int index) const;

private:
    void CheckIndex(int index) const;

    int m_moduleID;
    std::vector<TZVOpenModuleCommandItem> m_items;
};

// The caption of a module command and its kind word ("OverView" for mcOverView, "New" for mcNew).
struct TCmdCaptionRec {
    QString caption;
    QString kind;
};

// The module's caption for one of its commands (the module's GetCommandCaption).
using ModuleCommandCaption = std::function<QString(const TZVOpenModuleCommand& command, const QString& commandText)>;

// For a module command, its caption from moduleCaption and its kind word; both empty otherwise.
TCmdCaptionRec GetCommandCaption(const QString& commandText, const ModuleCommandCaption& moduleCaption);

} // namespace qor
