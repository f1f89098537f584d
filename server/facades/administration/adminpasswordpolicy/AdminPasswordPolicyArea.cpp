/*
 * Supplies the area descriptor that registers the password policy facade.
 */
#include "ServerArea.h"

#include "AdminPasswordPolicyStore.h"

namespace qor {

ServerArea AdminPasswordPolicyArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminPasswordPolicyFacade};
}

} // namespace qor
