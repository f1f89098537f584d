/*
 * Bundles the settings migrations and the facade registration into one ServerArea.
 */
#include "ServerArea.h"

#include "SettingsFacadeOperations.h"

namespace qor {

ServerArea SettingsArea(const ServerModules&)
{
    return {.migrations = SettingsMigrations, .registerFacades = RegisterSettingsFacade};
}

} // namespace qor
