/*
 * Joins the access levels' migrations and facade registration into one server area.
 */
#include "ServerArea.h"

#include "AdminAccessLevelStore.h"

namespace qor {

ServerArea AdminAccessLevelArea(const ServerModules&)
{
    return {.migrations = AdminAccessLevelMigrations, .registerFacades = RegisterAdminAccessLevelFacades};
}

} // namespace qor
