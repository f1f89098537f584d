/*
 * Finds the aid module's own folder in the given settings tree.
 */
#include "AidSettings.h"

#include "SettingsPaths.h"

namespace qor {

TRegItem* AidSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miAidProvisions);
}

} // namespace qor
