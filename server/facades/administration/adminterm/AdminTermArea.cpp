/*
 * Offers the term migrations, facade registration and demo data together as one server area.
 */
#include "ServerArea.h"

#include "AdminTermOperations.h"

namespace qor {

ServerArea AdminTermArea(const ServerModules&)
{
    return {.migrations = AdminTermMigrations,
            .registerFacades = RegisterAdminTermAdministration,
            .addDemoData = AddAdminTermDemoData};
}

} // namespace qor
