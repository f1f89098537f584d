/*
 * Builds the path of the module's folder and hands out the tree item there, typed as a key when
 * create is still true after the lookup.
 */
#include "PrescriptionSendSettings.h"

#include "ModuleIds.h"

namespace qor {

QString PrescriptionSettingsFolder()
{
    return QStringLiteral("dbUser\\Module\\") + ModuleIDToStr(TModuleID::miPrescription);
}

TRegItem* PrescriptionSettingsRoot(TRegItem& settingsTree)
{
    bool create = true;
    TRegItem* root = settingsTree.FindOrAdd(PrescriptionSettingsFolder(), create);
    if (create)
        root->SetDataType(TRegDataType::dtKey);
    return root;
}

} // namespace qor
