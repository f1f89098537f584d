/*
 * Hands over the function that registers the lab administration calls.
 */
#include "ServerArea.h"

#include "AdminLabOperations.h"

namespace qor {

ServerArea AdminLabArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminLabFacade};
}

} // namespace qor
