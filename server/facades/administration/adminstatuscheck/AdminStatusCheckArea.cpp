/*
 * Plugs the status-check facade and its demo data into the server.
 */
#include "ServerArea.h"

#include "AdminStatusCheckOperations.h"

namespace qor {

ServerArea AdminStatusCheckArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminStatusCheckFacade, .addDemoData = AddAdminStatusCheckDemoData};
}

} // namespace qor
