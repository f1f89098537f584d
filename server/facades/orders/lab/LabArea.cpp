/*
 * Bundles the lab area's migrations, facade registration and demo data into one server area.
 */
#include "ServerArea.h"

#include "LabDemoData.h"
#include "LabFacadeOperations.h"
#include "LabSchema.h"

namespace qor {

ServerArea LabArea(const ServerModules&)
{
    return {.migrations = LabMigrations, .registerFacades = RegisterLabFacade, .addDemoData = AddLabDemoData};
}

} // namespace qor
