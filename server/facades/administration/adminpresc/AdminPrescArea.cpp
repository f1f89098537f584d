/*
 * Supplies the area descriptor with the migrations, facade registration and demo data of the
 * prescription settings.
 */
#include "ServerArea.h"

#include "AdminPrescOperations.h"

namespace qor {

ServerArea AdminPrescArea(const ServerModules&)
{
    return {.migrations = AdminPrescMigrations,
            .registerFacades = RegisterAdminPrescFacades,
            .addDemoData = AddAdminPrescDemoData};
}

} // namespace qor
