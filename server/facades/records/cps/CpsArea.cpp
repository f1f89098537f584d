/*
 * Names the portal's migrations and facade registration for the server, without demo data.
 */
#include "ServerArea.h"

#include "CpsPortal.h"
#include "CpsSettings.h"

namespace qor {

ServerArea CpsArea(const ServerModules&)
{
    return {.migrations = CpsMigrations, .registerFacades = RegisterCpsFacade};
}

} // namespace qor
