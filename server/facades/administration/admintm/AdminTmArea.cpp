/*
 * Describes two server areas: the first brings migrations, facades and demo data, the second
 * migrations alone, its other members keeping their defaults.
 */
#include "ServerArea.h"

#include "AdminTmDemoData.h"
#include "AdminTmOperations.h"
#include "AdminTmSchema.h"

namespace qor {

ServerArea AdminTmArea(const ServerModules&)
{
    return {.migrations = AdminTmMigrations, .registerFacades = RegisterAdminTmFacades, .addDemoData = AddAdminTmDemoData};
}

ServerArea AdminTmAccessArea(const ServerModules&)
{
    return {.migrations = AdminTmAccessMigrations};
}

} // namespace qor
