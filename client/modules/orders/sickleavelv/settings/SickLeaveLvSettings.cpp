/*
 * Maps each setting to a boolean under a fixed key, read and written straight through the base
 * class, so objects made over the same item see each other's changes.
 */
#include "SickLeaveLvSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

// These keys name the stored values; renaming one would leave existing values unread and bring the
// default back.
const QString kSavePrint = QStringLiteral("SavePrint");
const QString kWarnNoDiagnosis = QStringLiteral("WarnNoDiagnosis");
const QString kWarnNoEmployer = QStringLiteral("WarnNoEmployer");

} // namespace

TZVSickLeaveLvSettings::TZVSickLeaveLvSettings(TRegItem* settingsRoot)
    : TZVSickLeaveLvSettings(settingsRoot, ModuleSettingsPath(TModuleID::miSickLeaveLv))
{
}

TZVSickLeaveLvSettings::TZVSickLeaveLvSettings(TRegItem* root, QString basePath) : TZVCustomSettings(root, std::move(basePath)) {}

// Takes the module's own item as root, where the public constructor starts from the whole tree and
// adds the module's path.
TZVSickLeaveLvSettings TZVSickLeaveLvSettings::InModuleItem(TRegItem& moduleItem)
{
    return TZVSickLeaveLvSettings(&moduleItem, QString());
}

bool TZVSickLeaveLvSettings::GetSavePrint() const
{
    // The default applies while the key is absent; a stored false is returned as false.
    return ReadBool(kSavePrint, true);
}

void TZVSickLeaveLvSettings::SetSavePrint(bool value)
{
    WriteBool(kSavePrint, value);
}

bool TZVSickLeaveLvSettings::GetWarnNoDiagnosis() const
{
    return ReadBool(kWarnNoDiagnosis, true);
}

void TZVSickLeaveLvSettings::SetWarnNoDiagnosis(bool value)
{
    WriteBool(kWarnNoDiagnosis, value);
}

bool TZVSickLeaveLvSettings::GetWarnNoEmployer() const
{
    return ReadBool(kWarnNoEmployer, true);
}

void TZVSickLeaveLvSettings::SetWarnNoEmployer(bool value)
{
    WriteBool(kWarnNoEmployer, value);
}

} // namespace qor
