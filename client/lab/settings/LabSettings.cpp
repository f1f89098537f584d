/*
 * Gives the lab module's node in a settings tree, making it a key when new.
 */
#include "LabSettings.h"

#include "SettingsPaths.h"

namespace qor {

TRegItem* LabSettingsRoot(TRegItem& settingsTree)
{
    bool create = true;
    TRegItem* root = settingsTree.FindOrAdd(ModuleSettingsPath(TModuleID::miLab), create);
    if (create)
        root->SetDataType(TRegDataType::dtKey);
    return root;
}

} // namespace qor
