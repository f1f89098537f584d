/*
 * Keeps three user preferences of the patient attributes module in the settings tree, with each
 * getter and its setter sharing one item name and the inherited typed read and write calls doing
 * the storage.
 */
#include "PatientAttribSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

// Names of the stored items. Renaming one leaves the value saved under the old name unread, so the
// getter returns its default again.
const QString kDefaultFocus = QStringLiteral("DefaultFocus");
const QString kDefaultSearchNumber = QStringLiteral("DefaultSearchNumber");
const QString kPreView = QStringLiteral("PreView");

} // namespace

TZVPatientAttribSettings::TZVPatientAttribSettings(TRegItem* settingsRoot)
    : TZVCustomSettings(settingsRoot, ModuleSettingsPath(TModuleID::miPatAttributes))
{
}

int TZVPatientAttribSettings::GetDefaultFocus() const
{
    return ReadInteger(kDefaultFocus, 0);
}

void TZVPatientAttribSettings::SetDefaultFocus(int focus)
{
    WriteInteger(kDefaultFocus, focus);
}

int TZVPatientAttribSettings::GetDefaultSearchNumber() const
{
    return ReadInteger(kDefaultSearchNumber, 0);
}

void TZVPatientAttribSettings::SetDefaultSearchNumber(int number)
{
    WriteInteger(kDefaultSearchNumber, number);
}

bool TZVPatientAttribSettings::GetPreView() const
{
    return ReadBool(kPreView, true);
}

void TZVPatientAttribSettings::SetPreView(bool minimized)
{
    WriteBool(kPreView, minimized);
}

} // namespace qor
