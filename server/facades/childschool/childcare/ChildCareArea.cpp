/*
 * Bundles the child care migrations, facade registration and demo data into one area, whatever the
 * modules.
 */
#include "ServerArea.h"

#include "ChildCareDemoData.h"
#include "ChildCareFacadeOperations.h"
#include "ChildCareSchema.h"

namespace qor {

ServerArea ChildCareArea(const ServerModules&)
{
    return {.migrations = ChildCareMigrations, .registerFacades = RegisterChildCareFacade, .addDemoData = AddChildCareDemoData};
}

} // namespace qor
