/*
 * Ties migrations, facade registration and demo data of the diagnosis registers into one server
 * area.
 */
#include "ServerArea.h"

#include "AdminDiaListOperations.h"

namespace qor {

ServerArea AdminDiaListArea(const ServerModules&)
{
    return {.migrations = AdminDiaListMigrations,
            .registerFacades = RegisterAdminDiaListFacade,
            .addDemoData = AddAdminDiaListDemoData};
}

} // namespace qor
