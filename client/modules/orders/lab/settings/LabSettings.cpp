/*
 * Finds the lab module's settings folder by its module ID.
 */
#include "LabSettings.h"

#include "SettingsPaths.h"

namespace qor {

TRegItem* LabSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miLab);
}

} // namespace qor
