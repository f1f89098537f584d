/*
 * Bundles the status checks' migrations, facade registration and demo data as functions for the
 * server to call.
 */
#include "ServerArea.h"

#include "StatusCheckDemoData.h"
#include "StatusCheckRows.h"

namespace qor {

ServerArea StatusCheckArea(const ServerModules&)
{
    return {.migrations = StatusCheckMigrations,
            .registerFacades = RegisterStatusCheckFacade,
            .addDemoData = AddStatusCheckDemoData};
}

} // namespace qor
