/*
 * Hands the server the migrations, facade registration and demo data of signing delegations.
 */
#include "ServerArea.h"

#include "AdminSignOperations.h"

namespace qor {

ServerArea AdminSignArea(const ServerModules&)
{
    return {.migrations = AdminSignMigrations, .registerFacades = RegisterAdminSignFacade, .addDemoData = AddAdminSignDemoData};
}

} // namespace qor
