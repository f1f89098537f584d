/*
 * Bundles the growth area's migrations, facade registration and demo data for the server.
 */
#include "ServerArea.h"

#include "GrowthDemoData.h"
#include "GrowthRows.h"

namespace qor {

ServerArea GrowthArea(const ServerModules&)
{
    return {.migrations = GrowthMigrations, .registerFacades = RegisterGrowthFacade, .addDemoData = AddGrowthDemoData};
}

} // namespace qor
