/*
 * Bundles the warning module's migrations, facade registration and demo data into one ServerArea.
 */
#include "ServerArea.h"

#include "WarningDemoData.h"
#include "WarningFacadeOperations.h"

namespace qor {

ServerArea WarningArea(const ServerModules&)
{
    return {.migrations = WarningMigrations, .registerFacades = RegisterWarningFacade, .addDemoData = AddWarningDemoData};
}

} // namespace qor
