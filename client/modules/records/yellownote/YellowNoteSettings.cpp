/*
 * Stores the user's pop-up choice as boolean text in the module's settings folder; an absent value
 * reads as no value, which the getter turns into true.
 */
#include "YellowNoteSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

const QString kAutoPopUp = QStringLiteral("AutoPopUp");

} // namespace

TRegItem* YellowNoteSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miYellowNote);
}

bool TZVYellowNoteSettings::GetAutoPopUp() const
{
    return ReadBooleanText(kAutoPopUp).value_or(true);
}

void TZVYellowNoteSettings::SetAutoPopUp(bool value)
{
    WriteBooleanText(kAutoPopUp, value);
}

} // namespace qor
