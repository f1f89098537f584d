/*
 * Ties the code number migrations and facade registration into one server area description.
 */
#include "ServerArea.h"

#include "AdminCodeNumberOperations.h"

namespace qor {

ServerArea AdminCodeNumberArea(const ServerModules&)
{
    return {.migrations = AdminCodeNumberMigrations, .registerFacades = RegisterAdminCodeNumberFacade};
}

} // namespace qor
