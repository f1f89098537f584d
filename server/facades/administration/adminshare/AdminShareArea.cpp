/*
 * Hands the server the migrations, facade registration and demo data of shares.
 */
#include "ServerArea.h"

#include "AdminShareOperations.h"

namespace qor {

ServerArea AdminShareArea(const ServerModules&)
{
    return {.migrations = AdminShareMigrations,
            .registerFacades = RegisterAdminShareFacade,
            .addDemoData = AddAdminShareDemoData};
}

} // namespace qor
