/*
 * Finds or creates the settings item of the in-patient module and wraps the session's in a typed
 * object.
 */
#include "InPatientSettings.h"

#include "ModuleIds.h"
#include "ZVFrameData.h"

namespace qor {

TRegItem* GetInPatientSettingsRoot(TRegItem& settingsTree)
{
    // Passed as permission to add, it comes back telling whether the item is new.
    bool create = true;
    TRegItem* root = settingsTree.FindOrAdd(QStringLiteral("dbUser\\Module\\") + ModuleIDToStr(TModuleID::miInPatient), create);
    if (create)
        root->SetDataType(TRegDataType::dtKey);
    return root;
}

TZVInPatientSettings InPatientUserSettings()
{
    return TZVInPatientSettings(GetInPatientSettingsRoot(*SessionFrameData().Settings()));
}

} // namespace qor
