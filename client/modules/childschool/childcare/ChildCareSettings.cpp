/*
 * Binds the settings object to the miChildCare module's folder in the given tree.
 */
#include "ChildCareSettings.h"

#include "SettingsPaths.h"

namespace qor {

TZVChildCareSettings::TZVChildCareSettings(TRegItem& settingsTree)
    : TZVCustomSettings(ModuleSettingsFolder(settingsTree, TModuleID::miChildCare))
{
}

} // namespace qor
