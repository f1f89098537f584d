/*
 * Hands the server the case plan's migrations, facade registration and demo data as one
 * ServerArea.
 */
#include "ServerArea.h"

#include "CasePlanStore.h"

namespace qor {

ServerArea CasePlanArea(const ServerModules&)
{
    return {.migrations = CasePlanMigrations, .registerFacades = RegisterCasePlanFacade, .addDemoData = AddCasePlanDemoData};
}

} // namespace qor
