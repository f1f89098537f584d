/*
 * Offers user administration as two separate server areas; the second brings facades only, without
 * migrations or demo data.
 */
#include "ServerArea.h"

#include "AdminUserStore.h"

namespace qor {

ServerArea AdminUserArea(const ServerModules&)
{
    return {.migrations = AdminUserMigrations, .registerFacades = RegisterAdminUserFacade, .addDemoData = AddAdminUserDemoData};
}

ServerArea AdminUserTmAccessArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminTmAccessFacade};
}

} // namespace qor
