/*
 * Bundles the zip-code register's migrations and facade registration for the server.
 */
#include "ServerArea.h"

#include "AdminZipCodeOperations.h"

namespace qor {

ServerArea AdminZipCodeArea(const ServerModules&)
{
    return {.migrations = AdminZipCodeMigrations, .registerFacades = RegisterAdminZipCodeFacade};
}

} // namespace qor
