/*
 * Hands the server the hook that registers the measure register operations.
 */
#include "ServerArea.h"

#include "AdminMeasureOperations.h"

namespace qor {

ServerArea AdminMeasureArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminMeasureFacade};
}

} // namespace qor
