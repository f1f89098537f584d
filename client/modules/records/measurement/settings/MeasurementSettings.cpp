/*
 * Ties the measurement module's id to its folder in the settings tree.
 */
#include "MeasurementSettings.h"

#include "SettingsPaths.h"

namespace qor {

TRegItem* MeasurementSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miMeasurement);
}

} // namespace qor
