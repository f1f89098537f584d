/*
 * Plugs the external modules into the server: their added columns and their facade.
 */
#include "ServerArea.h"

#include "AdminExtModuleOperations.h"

namespace qor {

ServerArea AdminExtModuleArea(const ServerModules&)
{
    return {.migrations = AdminExtModuleMigrations, .registerFacades = RegisterAdminExtModuleFacade};
}

} // namespace qor
