/*
 * Bundles the sickness certificate area's migrations, facade registration and demo data into one
 * value for the server.
 */
#include "ServerArea.h"

#include "SickLeaveLvDemoData.h"
#include "SickLeavesLv.h"

namespace qor {

ServerArea SickLeaveLvArea(const ServerModules&)
{
    return {.migrations = SickLeaveLvMigrations,
            .registerFacades = RegisterSickLeaveLvFacade,
            .addDemoData = AddSickLeaveLvDemoData};
}

} // namespace qor
