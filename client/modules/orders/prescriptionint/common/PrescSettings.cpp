/*
 * Resolves the module's settings folder, adding it when absent, and gives each bar colour index
 * its own key and default.
 */
#include "PrescSettings.h"

#include "ModuleIds.h"
#include "PrescriptionSettings.h"
#include "SettingsPaths.h"

namespace qor {

TRegItem* PrescSettingsRoot(TRegItem& settingsTree)
{
    bool create = true;
    TRegItem* root = settingsTree.FindOrAdd(ModuleSettingsPath(TModuleID::miPresc), create);
    // Tested after FindOrAdd has run, so the key type is set only while the flag still holds.
    if (create)
        root->SetDataType(TRegDataType::dtKey);
    return root;
}

int TZVPrescSettings::GetGrafBarColor(int index) const
{
    return ReadColor(GrafBarColorKey(index), DefaultGrafBarColor(index));
}

void TZVPrescSettings::SetGrafBarColor(int index, int color)
{
    WriteColor(GrafBarColorKey(index), color);
}

} // namespace qor
