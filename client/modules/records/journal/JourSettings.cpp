/*
 * Maps the journal's settings to named values of one settings item. The getters and setters hand
 * straight to the typed read and write helpers of the base class and keep nothing in members, so a
 * value written through one is what the next read asks for.
 */
#include "JourSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

// These names are the storage keys. Each is shared by a getter and its setter; renaming one makes
// values stored under the old name unreachable, and reads fall back to the default.
const QString kShowDeleted = QStringLiteral("ShowDeleted");
const QString kShowSelectedCasebook = QStringLiteral("ShowSelectedCasebook");
const QString kDateAsc = QStringLiteral("DateAsc");
const QString kMonthFilter = QStringLiteral("MonthFilter");
const QString kShowAge = QStringLiteral("ShowAge");
const QString kCBView = QStringLiteral("CBView");
const QString kCompressedView = QStringLiteral("CompressedView");

} // namespace

TZVJourSettings::TZVJourSettings(TRegItem* settingsRoot)
    : TZVCustomSettings(settingsRoot, ModuleSettingsPath(TModuleID::miJournal))
{
}

TZVJourSettings::TZVJourSettings(TRegItem& moduleItem) : TZVCustomSettings(&moduleItem) {}

bool TZVJourSettings::GetShowDeleted() const
{
    return ReadBool(kShowDeleted, false);
}
void TZVJourSettings::SetShowDeleted(bool value)
{
    WriteBool(kShowDeleted, value);
}
bool TZVJourSettings::GetShowSelectedCasebook() const
{
    return ReadBool(kShowSelectedCasebook, false);
}
void TZVJourSettings::SetShowSelectedCasebook(bool value)
{
    WriteBool(kShowSelectedCasebook, value);
}
bool TZVJourSettings::GetDateAsc() const
{
    return ReadBool(kDateAsc, false);
}
void TZVJourSettings::SetDateAsc(bool value)
{
    WriteBool(kDateAsc, value);
}
int TZVJourSettings::GetMonthFilter() const
{
    // The stored number comes back as it is, without a range check, so callers must cope with any
    // integer.
    return ReadInteger(kMonthFilter, 0);
}
void TZVJourSettings::SetMonthFilter(int months)
{
    WriteInteger(kMonthFilter, months);
}
bool TZVJourSettings::GetShowAge() const
{
    return ReadBool(kShowAge, false);
}
void TZVJourSettings::SetShowAge(bool value)
{
    WriteBool(kShowAge, value);
}
int TZVJourSettings::GetCBView() const
{
    return ReadInteger(kCBView, 0);
}
void TZVJourSettings::SetCBView(int view)
{
    WriteInteger(kCBView, view);
}
QString TZVJourSettings::GetCompressedView() const
{
    return ReadString(kCompressedView, QString());
}
void TZVJourSettings::SetCompressedView(const QString& moduleIds)
{
    WriteString(kCompressedView, moduleIds);
}

QStringList TZVJourSettings::GetCompressedModules() const
{
    // "3, 12," gives "3" and "12": the empty part after the last comma is dropped, then the blank
    // before 12 is trimmed.
    QStringList ids = GetCompressedView().split(u',', Qt::SkipEmptyParts);
    for (QString& id : ids)
        id = id.trimmed();
    return ids;
}

} // namespace qor
