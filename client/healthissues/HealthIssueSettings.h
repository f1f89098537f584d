#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The health issue module's user settings item ("dbUser\Module\miHealthIssue"): the register the
// editor chose last and the school year, school and class the tracking list opens with; -1 or 0
// when none was stored.
class TZVHealthIssueSettings : public TZVCustomSettings {
public:
    using TZVCustomSettings::TZVCustomSettings;

    int LastRegisterID() const { return ReadInteger(QStringLiteral("LastRegisterID"), -1); }
    void SetLastRegisterID(int id) { WriteInteger(QStringLiteral("LastRegisterID"), id); }
};

} // namespace qor
