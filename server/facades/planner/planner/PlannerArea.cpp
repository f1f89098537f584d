/*
 * Ties the planner to the server as two areas, each bundling its migrations, facade registration
 * and demo data.
 */
#include "ServerArea.h"

#include "PlannerDemoData.h"
#include "PlannerFacadeOperations.h"
#include "PlannerSchema.h"
#include "TmCancelReasons.h"
#include "TmWaitList.h"
#include "UserList.h"

namespace qor {

namespace {

// An operation is reachable only after its facade is registered, so a new planner facade needs a
// line here.
void RegisterPlannerFacades(Dispatcher& dispatcher)
{
    RegisterTmClientFacade(dispatcher);
    RegisterTmWaitListFacade(dispatcher);
    RegisterTmTemplateAdminFacade(dispatcher);
    RegisterUserListFacade(dispatcher);
}

} // namespace

ServerArea PlannerArea(const ServerModules&)
{
    return {.migrations = PlannerMigrations, .registerFacades = RegisterPlannerFacades, .addDemoData = AddPlannerDemoData};
}

// Cancel reasons and appointment history have their own migrations, apart from those of the
// planner proper.
ServerArea PlannerCancelArea(const ServerModules&)
{
    return {.migrations = PlannerCancelMigrations,
            .registerFacades = RegisterTmClientHistoryFacade,
            .addDemoData = AddCancelReasonDemoData};
}

} // namespace qor
