/*
 * Builds the command texts that open the report module's frames. Each function fills a command
 * with the module id, kind and view state through one helper, adds its own parameters and returns
 * the text, which the receiver turns back into a command with Parse.
 */
#include "ReportPluginCommands.h"

#include "ModuleIds.h"
#include "OpenModuleCommand.h"

namespace qor {

namespace {

void SetModuleCommand(TZVOpenModuleCommand& command, TModuleCommand kind, TViewState viewState)
{
    command.SetModuleID(ModuleIDToInt(TModuleID::miReport));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
}

} // namespace

QString ReportFrameCommand(const QString& dllId)
{
    TZVOpenModuleCommand command;
    SetModuleCommand(command, TModuleCommand::mcEdit, TViewState::vsEdit);
    // A plug-in is found by its DllID parameter, not by a data row, so the row id is set to -1.
    command.ParamCommand().SetDataRowID(-1);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("DllID"), dllId);
    return command.ToString();
}

QString ReportViewCommand(const QString& archiveFile, const QString& reportName, const QString& templateText)
{
    TZVOpenModuleCommand command;
    SetModuleCommand(command, TModuleCommand::mcView, TViewState::vsView);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("RepFile"), archiveFile);
    params.AddParam(QStringLiteral("RepName"), reportName);
    params.AddParam(QStringLiteral("RepTemplName"), templateText);
    return command.ToString();
}

QString ReportOverviewCommand()
{
    TZVOpenModuleCommand command;
    SetModuleCommand(command, TModuleCommand::mcOverView, TViewState::vsNone);
    return command.ToString();
}

} // namespace qor
