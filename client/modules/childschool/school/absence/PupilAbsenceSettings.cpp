/*
 * Finds the absence module's branch in the settings tree, adding it and typing it as a key when
 * needed.
 */
#include "PupilAbsenceSettings.h"

#include "ModuleIds.h"

namespace qor {

TRegItem* GetAbsenceSettingsRoot(TRegItem& settingsTree)
{
    bool create = true;
    TRegItem* root = settingsTree.FindOrAdd(QStringLiteral("dbUser\\Module\\") + ModuleIDToStr(TModuleID::miAbsence), create);
    if (create)
        root->SetDataType(TRegDataType::dtKey);
    return root;
}

} // namespace qor
