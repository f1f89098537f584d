/*
 * Loads a user's talon settings for a unit from the path of the talon module; the caller owns the
 * returned item.
 */
#include "TalonSettings.h"

#include "ModuleIds.h"
#include "SettingsPaths.h"
#include "UserModuleSettings.h"

namespace qor {

QString TalonSettingsPath()
{
    return ModuleSettingsPath(TModuleID::miTalon);
}

std::unique_ptr<TRegItem> GetTalonSettingsItem(TZVFrameData& frameData, int userDataId, int unitId)
{
    return LoadUserModuleSettings(frameData, userDataId, unitId, TalonSettingsPath());
}

} // namespace qor
