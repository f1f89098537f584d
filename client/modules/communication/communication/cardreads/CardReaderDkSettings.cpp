/*
 * Keeps one expand flag per inbox group under a numbered key, falling back to a default by group
 * when none is stored.
 */
#include "CardReaderDkSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

QString ExpandKey(TCardReadGroup group)
{
    // The enum counts from 0 and the keys from 1, so reordering TCardReadGroup would attach stored
    // flags to other groups.
    return QStringLiteral("Expand%1").arg(int(group) + 1);
}

} // namespace

TZVCardReaderDkSettings::TZVCardReaderDkSettings(TRegItem* settingsRoot)
    : TZVCustomSettings(settingsRoot, ModuleSettingsPath(TModuleID::miCardReader))
{
}

bool TZVCardReaderDkSettings::GetExpand(TCardReadGroup group) const
{
    const bool expandedByDefault = group == TCardReadGroup::crgWaiting || group == TCardReadGroup::crgPatientNotFound;
    return ReadBool(ExpandKey(group), expandedByDefault);
}

void TZVCardReaderDkSettings::SetExpand(TCardReadGroup group, bool value)
{
    WriteBool(ExpandKey(group), value);
}

} // namespace qor
