/*
 * Binds the settings object to its module's folder by passing that folder to the base class.
 */
#include "EconomyDkSettings.h"

#include "SettingsPaths.h"

namespace qor::economydk {

TEconomyDkSettings::TEconomyDkSettings(TRegItem& settingsTree)
    : TZVCustomSettings(ModuleSettingsFolder(settingsTree, TModuleID::miEconomyDk))
{
}

} // namespace qor::economydk
