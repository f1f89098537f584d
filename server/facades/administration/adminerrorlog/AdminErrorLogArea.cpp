/*
 * Plugs the error log into the server: its index migration, its facade and its demo incidents.
 */
#include "ServerArea.h"

#include "AdminErrorLogOperations.h"

namespace qor {

ServerArea AdminErrorLogArea(const ServerModules&)
{
    return {.migrations = AdminErrorLogMigrations,
            .registerFacades = RegisterAdminErrorLogFacade,
            .addDemoData = AddAdminErrorLogDemoData};
}

} // namespace qor
