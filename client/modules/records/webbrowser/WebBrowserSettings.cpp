/*
 * Locates the folder from which OpenBrowser reads the default browser choice.
 */
#include "WebBrowserSettings.h"

#include "RegItem.h"
#include "SettingsPaths.h"

namespace qor {

TRegItem* WebBrowserSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miWebBrowser);
}

} // namespace qor
