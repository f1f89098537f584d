/*
 * Hands the server this area's migrations and its facade registration.
 */
#include "ServerArea.h"

#include "AdminUnitStore.h"

namespace qor {

ServerArea AdminUnitArea(const ServerModules&)
{
    return {.migrations = AdminUnitMigrations, .registerFacades = RegisterAdminUnitFacade};
}

} // namespace qor
