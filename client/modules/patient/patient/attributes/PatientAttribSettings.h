#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The patient attributes module's user settings below "dbUser\Module\miPatAttributes" of a
// settings tree. Reads give the defaults while the item is missing; the first write creates it.
class TZVPatientAttribSettings : public TZVCustomSettings {
public:
    // settingsRoot is the root of the whole settings tree (FrameData()->Settings()); Exception
    // when it is null.
    explicit TZVPatientAttribSettings(TRegItem* settingsRoot);

    // The search field focused first: 0 patient ID, 1 birth date, 2 name; default 0.
    int GetDefaultFocus() const;
    void SetDefaultFocus(int focus);
    // The most rows a search asks for; default 0.
    int GetDefaultSearchNumber() const;
    void SetDefaultSearchNumber(int number);
    // Whether the search page's preview panel is minimized; default true.
    bool GetPreView() const;
    void SetPreView(bool minimized);
};

} // namespace qor
