/*
 * Maps the address book's remembered choices onto named items below the module's settings path.
 * Getters read and setters write straight through the base class, so no value is cached here.
 */
#include "AddressSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

// Each name is shared by a getter and its setter; renaming one leaves values already stored under
// the old name unread.
const QString kSavePosOnExit = QStringLiteral("SavePosOnExit");
const QString kSaveSearchOption = QStringLiteral("SaveSearchOption");
const QString kSearchOptionIndex = QStringLiteral("SearchOptionIndex");
const QString kTreeGroupIndex = QStringLiteral("TreeGroupIndex");

} // namespace

TZVAddressSettings::TZVAddressSettings(TRegItem* settingsRoot)
    : TZVCustomSettings(settingsRoot, ModuleSettingsPath(TModuleID::miAddress))
{
}

bool TZVAddressSettings::GetSavePosOnExit() const
{
    return ReadBool(kSavePosOnExit, false);
}
void TZVAddressSettings::SetSavePosOnExit(bool value)
{
    WriteBool(kSavePosOnExit, value);
}
bool TZVAddressSettings::GetSaveSearchOption() const
{
    return ReadBool(kSaveSearchOption, false);
}
void TZVAddressSettings::SetSaveSearchOption(bool value)
{
    WriteBool(kSaveSearchOption, value);
}
int TZVAddressSettings::GetSearchOptionIndex() const
{
    return ReadInteger(kSearchOptionIndex, 0);
}
void TZVAddressSettings::SetSearchOptionIndex(int option)
{
    WriteInteger(kSearchOptionIndex, option);
}
int TZVAddressSettings::GetTreeGroupIndex() const
{
    // The default is also the value for "no group", so a missing item and a stored 0 read the
    // same.
    return ReadInteger(kTreeGroupIndex, 0);
}
void TZVAddressSettings::SetTreeGroupIndex(int groupId)
{
    WriteInteger(kTreeGroupIndex, groupId);
}

} // namespace qor
