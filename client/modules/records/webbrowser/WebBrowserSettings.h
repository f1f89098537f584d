#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The web browser module's settings folder of the user, "dbUser\Module\miWebBrowser", made when
// missing.
TRegItem* WebBrowserSettingsRoot(TRegItem& settingsTree);

class TZVWebBrowserSettings : public TZVCustomSettings {
public:
    explicit TZVWebBrowserSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // Links open in the system's browser instead of a browser frame.
    bool GetDefaultBrowser() const { return ReadBool(QStringLiteral("DefaultBrowser"), false); }
    void SetDefaultBrowser(bool value) { WriteBool(QStringLiteral("DefaultBrowser"), value); }
    // A new link opens a new browser frame instead of reusing the open one.
    bool GetNewTab() const { return ReadBool(QStringLiteral("NewTab"), true); }
    void SetNewTab(bool value) { WriteBool(QStringLiteral("NewTab"), value); }
};

} // namespace qor
