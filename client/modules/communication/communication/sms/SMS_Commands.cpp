/*
 * Builds the command strings that open SMS views and casebooks, and reads a parameter back out of
 * such a command. Both builders fill in a macro command and let it produce the text.
 */
#include "SMS_Commands.h"

#include "MacroCommand.h"
#include "CommandText.h"
#include "ModuleIds.h"
#include "ModuleParamCommand.h"
#include "ParamList.h"

namespace qor {

QString SMSCommandText(TModuleCommand command, TViewState viewState, const TSMSCommandParams& params, bool close)
{
    TZVMacroCommand text;
    text.SetClose(close);
    TZVOpenModuleCommand& module = text.Module();
    module.SetModuleID(ModuleIDToInt(TModuleID::miSMS));
    module.SetCommand(command);
    module.ParamCommand().SetViewState(viewState);
    // Parameters keep the caller's order, which matters to FirstParamValue.
    for (const auto& [name, value] : params)
        module.ParamCommand().ParamList().AddParam(name, value);
    return text.ToString();
}

QString FirstParamValue(const TZVParamList& params)
{
    if (params.Count() == 0)
        return {};
    const QString value = params.GetRawValue(0);
    // An empty value falls back to the whole line; a raw value still needs decoding.
    return value.isEmpty() ? params.GetDecodedLine(0) : DecodeCommandText(value);
}

QString OpenCasebookCommandText(int patientId)
{
    TZVMacroCommand text;
    text.Journal().SetJournalTypeID(-1);
    text.Journal().SetPatientID(patientId);
    text.Journal().SetShowPopUps(true);
    return text.ToString();
}

} // namespace qor
