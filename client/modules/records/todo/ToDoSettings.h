#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The to-do module's settings folder of the user, "dbUser\Module\miToDo", made when missing.
TRegItem* ToDoSettingsRoot(TRegItem& settingsTree);

// What saving a completed item does.
enum class TToDoAutoDelete { Never = 0, Always = 1, Ask = 3 };

// The module's user settings below the item given (kept, not owned): "AutoDelete" and
// "AutoQuest" as Boolean text, nullopt while absent.
class TZVToDoSettings : public TZVCustomSettings {
public:
    explicit TZVToDoSettings(TRegItem* item) : TZVCustomSettings(item) {}

    std::optional<bool> AutoDelete() const { return ReadBooleanText(QStringLiteral("AutoDelete")); }
    std::optional<bool> AutoQuest() const { return ReadBooleanText(QStringLiteral("AutoQuest")); }
    void SetAutoDelete(bool value) { WriteBooleanText(QStringLiteral("AutoDelete"), value); }
    void SetAutoQuest(bool value) { WriteBooleanText(QStringLiteral("AutoQuest"), value); }
    // Never unless AutoDelete is set; then Ask when AutoQuest is set too, else Always.
    TToDoAutoDelete DeleteMode() const;
};

} // namespace qor
