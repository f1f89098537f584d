/*
 * Gives the server the session log's facade registration and its demo data.
 */
#include "ServerArea.h"

#include "AdminSessionLogOperations.h"

namespace qor {

ServerArea AdminSessionLogArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminSessionLogFacade, .addDemoData = AddAdminSessionLogDemoData};
}

} // namespace qor
