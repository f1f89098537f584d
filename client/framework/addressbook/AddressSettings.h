#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The address book's user settings below "dbUser\Module\miAddress". Reads give the defaults
// while the item is missing; the first write creates it.
class TZVAddressSettings : public TZVCustomSettings {
public:
    explicit TZVAddressSettings(TRegItem* settingsRoot);

    // The list frame remembers its last focused group; default false.
    bool GetSavePosOnExit() const;
    void SetSavePosOnExit(bool value);
    // The list frame remembers its search option; default false.
    bool GetSaveSearchOption() const;
    void SetSaveSearchOption(bool value);
    // 0 standard, 1 full text, 2 GuthMatch; default 0.
    int GetSearchOptionIndex() const;
    void SetSearchOptionIndex(int option);
    // The remembered group's id; 0 for none.
    int GetTreeGroupIndex() const;
    void SetTreeGroupIndex(int groupId);
};

} // namespace qor
