/*
 * Keeps the diagnosis preferences as named values below one settings item. Getter and setter of a
 * pair share a key, so a changed key name would lose what users have stored; until a value is
 * written the getter answers its fixed default.
 */
#include "DiagnoseSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

const auto kFullTextDefault = QStringLiteral("FullTextDefault");
const auto kNewDiagnoseTab = QStringLiteral("NewDiagnoseTab");
const auto kSortOrder = QStringLiteral("SortOrder");
const auto kToComment = QStringLiteral("ToComment");

// Gives each journal type an entry of its own: type 3 is stored under ListPrechoosen3.
QString ListPrechoosenKey(int journalTypeId)
{
    return QStringLiteral("ListPrechoosen%1").arg(journalTypeId);
}

} // namespace

TRegItem* DiagnoseSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miDiagnose);
}

bool TZVDiagnoseSettings::GetFullTextDefault() const
{
    return ReadBool(kFullTextDefault, false);
}

void TZVDiagnoseSettings::SetFullTextDefault(bool value)
{
    WriteBool(kFullTextDefault, value);
}

int TZVDiagnoseSettings::GetListPrechoosen(int journalTypeId) const
{
    // The editor uses the same -1 when it has no party, so an unset key and a missing journal type
    // look alike to it.
    return ReadInteger(ListPrechoosenKey(journalTypeId), -1);
}

void TZVDiagnoseSettings::SetListPrechoosen(int journalTypeId, int diaListId)
{
    WriteInteger(ListPrechoosenKey(journalTypeId), diaListId);
}

int TZVDiagnoseSettings::GetNewDiagnoseTab() const
{
    return ReadInteger(kNewDiagnoseTab, 0);
}

void TZVDiagnoseSettings::SetNewDiagnoseTab(int page)
{
    WriteInteger(kNewDiagnoseTab, page);
}

bool TZVDiagnoseSettings::GetSortOrder() const
{
    return ReadBool(kSortOrder, false);
}

void TZVDiagnoseSettings::SetSortOrder(bool dateDescending)
{
    WriteBool(kSortOrder, dateDescending);
}

bool TZVDiagnoseSettings::GetToComment() const
{
    return ReadBool(kToComment, false);
}

void TZVDiagnoseSettings::SetToComment(bool value)
{
    WriteBool(kToComment, value);
}

} // namespace qor
