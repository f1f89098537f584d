/*
 * Turns an exchange document into the text of a module command, with one flag choosing the new or
 * the edit form of both the command and the view state.
 */
#include "PlannerEditCommand.h"

#include "ModuleIds.h"
#include "ModuleParamCmdExchange.h"
#include "OpenModuleCommand.h"

#include <memory>

namespace qor {

QString AppointmentEditCommand(const ModuleDataExchange::TXMLQorModuleDataExchange& document, bool stored, int plannerRes)
{
    auto params = std::make_unique<TZVModuleParamCmdExchange>();
    params->SetViewState(stored ? TViewState::vsEdit : TViewState::vsNew);
    params->ParamList().AddParam(QStringLiteral("EditType"), QStringLiteral("ePlannerItem"));
    if (plannerRes >= 0)
        params->ParamList().AddParam(QStringLiteral("PlannerRes"), QString::number(plannerRes));
    params->SetExchangeDocument(document);
    // The parameters are moved into the open command, so they must be complete before this line.
    TZVOpenModuleCommand open(std::move(params));
    open.SetModuleID(int(TModuleID::miPlanner));
    open.SetCommand(stored ? TModuleCommand::mcEdit : TModuleCommand::mcNew);
    return open.ToString();
}

} // namespace qor
