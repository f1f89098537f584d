/*
 * Two demo-data stages are wired here: the first area carries migrations, facade registration and
 * base rows, the second only further demo rows.
 */
#include "ServerArea.h"

#include "InventoryAdminOperations.h"

namespace qor {

ServerArea InventoryArea(const ServerModules&)
{
    return {.migrations = InventoryMigrations,
            .registerFacades = RegisterInventoryAdminFacade,
            .addDemoData = AddInventoryDemoData};
}

ServerArea FurtherInventoryArea(const ServerModules&)
{
    return {.addDemoData = AddFurtherInventoryDemoData};
}

} // namespace qor
