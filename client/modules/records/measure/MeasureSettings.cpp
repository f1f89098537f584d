/*
 * Gives typed access to the measure module's user settings, each getter and setter pair sharing
 * one key and passing through the read and write helpers of the base class.
 */
#include "MeasureSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

// These names identify the stored values, so renaming one makes its getter miss what was saved and
// return the default.
const auto kFullTextDefault = QStringLiteral("FullTextDefault");
const auto kNewMeasureTab = QStringLiteral("NewMeasureTab");
const auto kSortOrder = QStringLiteral("SortOrder");
const auto kToComment = QStringLiteral("ToComment");

// Each journal type gets its own key: type 7 reads and writes "ListPrechoosen7".
QString ListPrechoosenKey(int journalTypeID)
{
    return QStringLiteral("ListPrechoosen%1").arg(journalTypeID);
}

} // namespace

TRegItem* MeasureSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miMeasure);
}

bool TZVMeasureSettings::GetFullTextDefault() const
{
    return ReadBool(kFullTextDefault, false);
}

void TZVMeasureSettings::SetFullTextDefault(bool fullText)
{
    WriteBool(kFullTextDefault, fullText);
}

// Returns -1 when nothing is stored for the type.
int TZVMeasureSettings::GetListPrechoosen(int journalTypeID) const
{
    return ReadInteger(ListPrechoosenKey(journalTypeID), -1);
}

void TZVMeasureSettings::SetListPrechoosen(int journalTypeID, int measureListID)
{
    WriteInteger(ListPrechoosenKey(journalTypeID), measureListID);
}

// Returns a plain int because the stored number is not checked against TNewMeasureTab; check the
// range before casting.
int TZVMeasureSettings::GetNewMeasureTab() const
{
    return ReadInteger(kNewMeasureTab, int(TNewMeasureTab::Find));
}

void TZVMeasureSettings::SetNewMeasureTab(TNewMeasureTab tab)
{
    WriteInteger(kNewMeasureTab, int(tab));
}

bool TZVMeasureSettings::GetSortOrder() const
{
    return ReadBool(kSortOrder, false);
}

void TZVMeasureSettings::SetSortOrder(bool newestFirst)
{
    WriteBool(kSortOrder, newestFirst);
}

bool TZVMeasureSettings::GetToComment() const
{
    return ReadBool(kToComment, false);
}

void TZVMeasureSettings::SetToComment(bool toComment)
{
    WriteBool(kToComment, toComment);
}

} // namespace qor
