/*
 * Hands RegisterAdminDrawFacade to the caller as the area's registration function.
 */
#include "ServerArea.h"

#include "AdminDrawOperations.h"

namespace qor {

ServerArea AdminDrawArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminDrawFacade};
}

} // namespace qor
