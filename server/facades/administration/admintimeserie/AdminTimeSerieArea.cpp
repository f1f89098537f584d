/*
 * Describes a server area that just registers the time series facade.
 */
#include "ServerArea.h"

#include "AdminTimeSerieOperations.h"

namespace qor {

ServerArea AdminTimeSerieArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminTimeSerieFacade};
}

} // namespace qor
