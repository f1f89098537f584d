#pragma once

#include "ZVCustomSettings.h"

#include <QList>

namespace qor {

// A default-values list: per result row of a check-up, top to bottom without the R/U row, the
// index of the preset choice (0 blank, 1 "+" or "0", 2 "-" or "X", 3 "M"; -1 none).
using TChildDevSettingValuesArray = QList<qint32>;

// The child development module's settings item of the logged-in user,
// "dbUser\Module\miChildDevelop" below the settings tree's root, made when missing.
TRegItem* GetChildDevelopSettingsRoot(TRegItem& settingsTree);

// The user's default values of each check-up, one ";"-joined list per examination under the
// examination's key ("FourWeekValues" ... "FiveSixYearValues").
class TZVChildDevelopmentSettings : public TZVCustomSettings {
public:
    explicit TZVChildDevelopmentSettings(TRegItem* moduleRoot) : TZVCustomSettings(moduleRoot) {}

    // Empty when nothing is stored (a missing key, no string value, an empty text) and for a type
    // outside 1 to 9. Throws ESettingsError when an entry is no whole number.
    TChildDevSettingValuesArray GetValues(int examType) const;
    // Nothing for a type outside 1 to 9.
    void SetValues(int examType, const TChildDevSettingValuesArray& values);
};

} // namespace qor
