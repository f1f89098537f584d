#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The yellow note module's settings folder of the user, "dbUser\Module\miYellowNote" below the
// settings tree's root, made when missing.
TRegItem* YellowNoteSettingsRoot(TRegItem& settingsTree);

// The module's user settings below the item given (kept, not owned).
class TZVYellowNoteSettings : public TZVCustomSettings {
public:
    static constexpr int kUnitNote = 0;
    static constexpr int kCasebookNote = 1;

    explicit TZVYellowNoteSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // "AutoPopUp": a casebook shows its notes when it opens; on when absent or empty.
    bool GetAutoPopUp() const;
    // Written as "-1" or "0".
    void SetAutoPopUp(bool value);
    // "DefaultNewUnit": the scope a new note starts with, kUnitNote when absent.
    int GetDefaultNewUnit() const { return ReadInteger(QStringLiteral("DefaultNewUnit"), kUnitNote); }
    void SetDefaultNewUnit(int value) { WriteInteger(QStringLiteral("DefaultNewUnit"), value); }
};

} // namespace qor
