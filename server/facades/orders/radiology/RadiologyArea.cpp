/*
 * Bundles the radiology code into two server areas: the first brings migrations, demo data and the
 * ordering operations, the second just the administrators' operations.
 */
#include "ServerArea.h"

#include "AdminRadiologyOperations.h"
#include "RadiologyDemoData.h"
#include "RadiologyFacadeOperations.h"
#include "RadiologySchema.h"

namespace qor {

ServerArea RadiologyArea(const ServerModules&)
{
    return {.migrations = RadiologyMigrations, .registerFacades = RegisterRadiologyFacade, .addDemoData = AddRadiologyDemoData};
}

ServerArea AdminRadiologyArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminRadiologyFacade};
}

} // namespace qor
