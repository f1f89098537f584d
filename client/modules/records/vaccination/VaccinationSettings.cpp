/*
 * Keeps the vaccination module's user settings as strings under two names, leaving the format of
 * the lot-number list to VaccinationEntries.
 */
#include "VaccinationSettings.h"

#include "SettingsPaths.h"
#include "VaccinationEntries.h"

namespace qor {

namespace {

const auto kBatch = QStringLiteral("Batch");
const auto kPreview = QStringLiteral("Preview");
const auto kCollapsed = QStringLiteral("-1");

} // namespace

TRegItem* VaccinationSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miVaccination);
}

QStringList TZVVaccinationSettings::GetLotNumbers() const
{
    return VaccinationEntries::ParseLotNumbers(ReadString(kBatch, QString()));
}

// Replaces the whole stored list, so adding a number means reading the list, extending it and
// writing it back.
void TZVVaccinationSettings::SetLotNumbers(const QStringList& lotNumbers)
{
    WriteString(kBatch, VaccinationEntries::FormatLotNumbers(lotNumbers));
}

bool TZVVaccinationSettings::GetPreviewCollapsed() const
{
    return ReadString(kPreview, QString()) == kCollapsed;
}

void TZVVaccinationSettings::SetPreviewCollapsed(bool collapsed)
{
    WriteString(kPreview, collapsed ? kCollapsed : QStringLiteral("0"));
}

} // namespace qor
