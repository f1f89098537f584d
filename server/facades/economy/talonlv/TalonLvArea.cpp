/*
 * Bundles the area's migrations, facade registration and demo data into one ServerArea value.
 */
#include "ServerArea.h"

#include "TalonLvDemoData.h"
#include "TalonsLv.h"

namespace qor {

ServerArea TalonLvArea(const ServerModules&)
{
    return {.migrations = TalonLvMigrations, .registerFacades = RegisterTalonLvFacade, .addDemoData = AddTalonLvDemoData};
}

} // namespace qor
