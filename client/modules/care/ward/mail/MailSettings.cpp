/*
 * Finds the mail module's settings folder through the common lookup by module ID.
 */
#include "MailSettings.h"

#include "SettingsPaths.h"

namespace qor {

TRegItem* GetMailSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miMail);
}

} // namespace qor
