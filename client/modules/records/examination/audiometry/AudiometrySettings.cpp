/*
 * Finds the audiometry module's own folder within a settings tree.
 */
#include "AudiometrySettings.h"

#include "SettingsPaths.h"

namespace qor {

TRegItem* AudiometrySettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miAudiometry);
}

} // namespace qor
