/*
 * Hands the server the symbol list's facade registration; it needs no other modules.
 */
#include "ServerArea.h"

#include "AdminSymbolListOperations.h"

namespace qor {

ServerArea AdminSymbolListArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminSymbolListFacade};
}

} // namespace qor
