#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The measure module's settings folder of the user, "dbUser\Module\miMeasure" below the settings
// tree's root, made when missing.
TRegItem* MeasureSettingsRoot(TRegItem& settingsTree);

// The page the new-procedure frame shows first.
enum class TNewMeasureTab { Find = 0, Register = 1 };

// The measure module's user settings below the item given (kept, not owned); a missing key gives
// the default.
class TZVMeasureSettings : public TZVCustomSettings {
public:
    explicit TZVMeasureSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // "FullTextDefault": the new-procedure frame starts with free-text search; false.
    bool GetFullTextDefault() const;
    void SetFullTextDefault(bool fullText);
    // "ListPrechoosen<JournalTypeID>": the measure list chosen last in that casebook type; -1.
    int GetListPrechoosen(int journalTypeID) const;
    void SetListPrechoosen(int journalTypeID, int measureListID);
    // "NewMeasureTab": the stored page index, 0 (Find) by default; other values are kept as read.
    int GetNewMeasureTab() const;
    void SetNewMeasureTab(TNewMeasureTab tab);
    // "SortOrder": the overview lists the newest first; false.
    bool GetSortOrder() const;
    void SetSortOrder(bool newestFirst);
    // "ToComment": the comment takes the focus after a procedure is added; false.
    bool GetToComment() const;
    void SetToComment(bool toComment);
};

} // namespace qor
