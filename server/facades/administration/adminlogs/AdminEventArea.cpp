/*
 * Bundles the administration event facade and its demo rows into one server area.
 */
#include "ServerArea.h"

#include "AdminEventOperations.h"

namespace qor {

ServerArea AdminEventArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminEventFacade, .addDemoData = AddAdminEventDemoData};
}

} // namespace qor
