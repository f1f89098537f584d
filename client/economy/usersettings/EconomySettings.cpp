/*
 * Reads and writes a user's economy settings as named values in a folder of the settings tree, one
 * folder per economy module. Nothing is cached here: each getter reads through the base class with
 * a default, and each setter writes at once.
 */
#include "EconomySettings.h"

#include "ModuleIds.h"
#include "SettingsPaths.h"

namespace qor {

namespace {

const QString kOpenPatientDialogueOnReset = QStringLiteral("OpenPatientDialogueOnReset");
const QString kDiagnoseList = QStringLiteral("DiagnoseList");

// These names are the storage keys. Renaming one would make the stored value unreachable, and
// Switch would then answer false. A new switch needs its own case here.
QString KeyOf(TEconomySwitch which)
{
    switch (which) {
    case TEconomySwitch::EnableIncSearch: return QStringLiteral("EnableIncSearch");
    case TEconomySwitch::PaymentSummaryOnLowerRight: return QStringLiteral("PaymentSummaryOnLowerRight");
    case TEconomySwitch::NoPrintOutAsDefault: return QStringLiteral("NoPrintOutAsDefault");
    case TEconomySwitch::PreliminaryClaimAsDefault: return QStringLiteral("PreliminaryClaimAsDefault");
    case TEconomySwitch::ConfigureMode: return QStringLiteral("ConfigureMode");
    }
    return {};
}

} // namespace

// The module id is part of the folder name, so modules 3 and 4 use EcModuleID[3] and EcModuleID[4]
// and do not share values.
TZVEconomySettings::TZVEconomySettings(TRegItem& settingsTree, int ecModuleId)
    : TZVCustomSettings(ModuleSettingsFolder(settingsTree, TModuleID::miEconomy),
                        QStringLiteral("EcModuleID[%1]").arg(ecModuleId))
{
}

bool TZVEconomySettings::Switch(TEconomySwitch which) const
{
    return ReadBool(KeyOf(which), false);
}

void TZVEconomySettings::SetSwitch(TEconomySwitch which, bool on)
{
    WriteBool(KeyOf(which), on);
}

int TZVEconomySettings::OpenPatientDialogueOnReset() const
{
    return ReadInteger(kOpenPatientDialogueOnReset, 0);
}

void TZVEconomySettings::SetOpenPatientDialogueOnReset(int choice)
{
    WriteInteger(kOpenPatientDialogueOnReset, choice);
}

QString TZVEconomySettings::DiagnoseList() const
{
    return ReadString(kDiagnoseList, QString());
}

void TZVEconomySettings::SetDiagnoseList(const QString& list)
{
    WriteString(kDiagnoseList, list);
}

} // namespace qor
