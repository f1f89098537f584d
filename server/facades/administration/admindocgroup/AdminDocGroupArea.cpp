#include "ServerArea.h"

#include "AdminDocGroupOperations.h"

namespace qor {

ServerArea AdminDocGroupArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminDocGroupFacade};
}

ServerArea AdminDocTypeArea(const ServerModules&)
{
    return {.migrations = AdminDocTypeMigrations, .registerFacades = RegisterAdminDocTypeFacade};
}

} // namespace qor
