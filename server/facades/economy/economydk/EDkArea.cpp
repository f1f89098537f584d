/*
 * Describes two server areas: one with migrations, client facades and demo data, the other with
 * admin facades alone.
 */
#include "ServerArea.h"

#include "EDkStore.h"

namespace qor {

ServerArea EDkArea(const ServerModules&)
{
    return {.migrations = EDkMigrations, .registerFacades = RegisterEDkClientFacade, .addDemoData = AddEDkDemoData};
}

ServerArea EDkAdminArea(const ServerModules&)
{
    return {.registerFacades = RegisterEDkAdminFacade};
}

} // namespace qor
