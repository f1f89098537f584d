/*
 * Binds the settings object to its module's folder when it is constructed.
 */
#include "ClassAdminSettings.h"

#include "SettingsPaths.h"

namespace qor {

TZVClassAdminSettings::TZVClassAdminSettings(TRegItem& settingsTree)
    : TZVCustomSettings(ModuleSettingsFolder(settingsTree, TModuleID::miClassAdmin))
{
}

} // namespace qor
