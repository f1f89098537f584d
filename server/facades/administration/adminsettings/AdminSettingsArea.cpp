/*
 * Hands the server the function that registers the administration settings operations.
 */
#include "ServerArea.h"

#include "AdminSettingsOperations.h"

namespace qor {

ServerArea AdminSettingsArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminSettingsFacades};
}

} // namespace qor
