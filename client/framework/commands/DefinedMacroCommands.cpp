/*
 * Builds command texts on demand: GetCommandText fills a fresh TZVOpenModuleCommand, or a whole
 * TZVMacroCommand where a journal part is needed, from the members and returns its ToString(). The
 * call is const and keeps nothing, so the setters may run in any order before it and the text can
 * be asked for again after a change.
 */
#include "DefinedMacroCommands.h"

#include "MacroCommand.h"
#include "ModuleCommands.h"
#include "OpenModuleCommand.h"
#include "ViewStates.h"

namespace qor {
namespace {

const int kPatientAdministrationJournalType = -100;

// Hands back the command it was given, so that a caller can chain straight into ParamCommand() of
// its own local object.
TZVOpenModuleCommand& SetUp(TZVOpenModuleCommand& command, TModuleID module, TModuleCommand kind)
{
    command.SetModuleID(ModuleIDToInt(module));
    command.SetCommand(kind);
    return command;
}

} // namespace

QString TZVURLMacroCommand::GetCommandText() const
{
    TZVOpenModuleCommand command;
    TZVParamList& params = SetUp(command, TModuleID::miWebBrowser, TModuleCommand::mcOverView).ParamCommand().ParamList();
    params.AddParam(QStringLiteral("url"), m_url);
    if (!m_caption.isEmpty())
        params.AddParam(QStringLiteral("ca"), m_caption);
    QString options;
    if (m_hideURLPath)
        options += QStringLiteral("-k");
    if (m_silent)
        options += QStringLiteral("-s");
    // Written even when options is empty, unlike "ca". With both flags set the value is "-k-s",
    // with no blank between them.
    params.AddParam(QStringLiteral("pa"), options);
    return command.ToString();
}

QString TZVRunReportMacroCommand::GetCommandText() const
{
    TZVOpenModuleCommand command;
    SetUp(command, TModuleID::miReport, TModuleCommand::mcEdit).ParamCommand().SetViewState(TViewState::vsEdit);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("DllID"), m_dllID.toString(QUuid::WithBraces).toUpper());
    params.AddParam(QStringLiteral("RunParam"), QString::number(m_runParam));
    if (!m_buttonState.isEmpty())
        params.AddParam(QStringLiteral("BtnState"), m_buttonState);
    return command.ToString();
}

QString TZVEditPatientInfoMacroCommand::GetCommandText() const
{
    TZVOpenModuleCommand command;
    SetUp(command, TModuleID::miPatAttribContainer, TModuleCommand::mcEdit).ParamCommand().SetViewState(TViewState::vsEdit);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("ModuleID"), ModuleIDToStr(m_moduleID));
    // These are complete lines already, so they go in through AddLine, after "ModuleID".
    for (const QString& line : m_params.Lines())
        params.AddLine(line);
    return command.ToString();
}

QString TZVViewPatientInfoMacroCommand::GetCommandText() const
{
    if (m_patientID < 1)
        return QString();
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(kPatientAdministrationJournalType);
    // For patient 57 the journal part reads "Journal:-100:57#NoMacro#", because a new journal part
    // has its default macro off.
    command.Journal().SetPatientID(m_patientID);
    SetUp(command.Module(), TModuleID::miPatAttribContainer, TModuleCommand::mcOverView);
    return command.ToString();
}

} // namespace qor
