/*
 * Plugs the drug-database address lists' migrations and facade into the server.
 */
#include "ServerArea.h"

#include "AdminSILOperations.h"

namespace qor {

ServerArea AdminSILArea(const ServerModules&)
{
    return {.migrations = AdminSILMigrations, .registerFacades = RegisterAdminSILFacade};
}

} // namespace qor
