#pragma once

#include "ModuleCommands.h"
#include "ModuleIds.h"
#include "ModuleParamCommand.h"

#include <QList>
#include <QString>

#include <memory>

namespace qor {

// The command that opens a module frame: module ";" [command ";"] parameter part,
// e.g. "miTimeSerie;mcOverView;-1:FromMeas|...". It owns its parameter part.
class TZVOpenModuleCommand {
public:
    // With an empty parameter part.
    TZVOpenModuleCommand();
    // With the given parameter part (a TZVModuleParamCmdExchange, say), which it then owns.
    explicit TZVOpenModuleCommand(std::unique_ptr<TZVModuleParamCommand> params);
    ~TZVOpenModuleCommand();

    TZVOpenModuleCommand(const TZVOpenModuleCommand&) = delete;
    TZVOpenModuleCommand& operator=(const TZVOpenModuleCommand&) = delete;

    // A module id without a module (-1, 0 or an unnamed number) leaves the command without one.
    void SetModuleID(int moduleID) { m_moduleID = moduleID; }
    int GetModuleID() const { return m_moduleID; }
    bool HasModule() const;

    // mcNone: no command field.
    void SetCommand(TModuleCommand command) { m_command = command; }
    TModuleCommand GetCommand() const { return m_command; }

    TZVModuleParamCommand& ParamCommand() { return *m_params; }
    const TZVModuleParamCommand& ParamCommand() const { return *m_params; }

    // No module, no command and a cleared parameter part.
    void Clear();
    // ";" field 1 is the module; field 2 the command when it names one; the rest the parameter part.
    void Parse(const QString& text);
    // Empty without a module.
    QString ToString() const;

private:
    int m_moduleID = -1;
    TModuleCommand m_command = TModuleCommand::mcNone;
    std::unique_ptr<TZVModuleParamCommand> m_params;
};

// The text of the module's command of that kind, view state and data row with those parameters
// (name and value, escaped).
QString ModuleCommandText(TModuleID module, TModuleCommand kind, TViewState viewState = TViewState::vsNone, int dataRowId = -1,
                          const QList<std::pair<QString, QString>>& params = {});

} // namespace qor
