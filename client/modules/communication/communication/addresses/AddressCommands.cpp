/*
 * Builds the text of an address module command: module, command and view state are set first, then
 * each integer is added as a decimal string in the given order.
 */
#include "AddressCommands.h"

#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"

namespace qor {

QString AddressCommandText(TModuleCommand command, TViewState viewState, const QList<std::pair<QString, int>>& params)
{
    TZVOpenModuleCommand text;
    text.SetModuleID(ModuleIDToInt(TModuleID::miAddress));
    text.SetCommand(command);
    text.ParamCommand().SetViewState(viewState);
    for (const auto& [name, value] : params)
        text.ParamCommand().ParamList().AddParam(name, QString::number(value));
    return text.ToString();
}

} // namespace qor
