/*
 * Bundles the area's functions into two ServerArea values: AidProv with migrations and demo data,
 * the administrators' part with registration only.
 */
#include "ServerArea.h"

#include "AdminAidProvRegOperations.h"
#include "AidProvArea.h"

namespace qor {

ServerArea AidProvArea(const ServerModules&)
{
    return {.migrations = AidProvMigrations, .registerFacades = RegisterAidProvFacade, .addDemoData = AddAidProvDemoData};
}

ServerArea AdminAidProvRegArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminAidProvRegFacade};
}

} // namespace qor
