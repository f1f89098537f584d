#pragma once

#include "CardReadRules.h"
#include "ZVCustomSettings.h"

namespace qor {

// The card-reader module's user settings below "dbUser\Module\miCardReader": which groups of
// the inbox are expanded when it opens (Expand1 "Waiting" to Expand5 "Arrived"; the first two
// by default).
class TZVCardReaderDkSettings : public TZVCustomSettings {
public:
    explicit TZVCardReaderDkSettings(TRegItem* settingsRoot);

    bool GetExpand(TCardReadGroup group) const;
    void SetExpand(TCardReadGroup group, bool value);
};

} // namespace qor
