#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The child care module's user settings, "dbUser\Module\miChildCare" below the settings tree's
// root (made when missing): the centre and the responsible last chosen in the "My work" overview.
class TZVChildCareSettings : public TZVCustomSettings {
public:
    explicit TZVChildCareSettings(TRegItem& settingsTree);

    int ChildCareCenterOverview() const { return ReadInteger(QStringLiteral("ChildCareCenterOverview"), 0); }
    void SetChildCareCenterOverview(int addressId) { WriteInteger(QStringLiteral("ChildCareCenterOverview"), addressId); }
    int ResponsibleOverview() const { return ReadInteger(QStringLiteral("ResponsibleOverview"), 0); }
    void SetResponsibleOverview(int personId) { WriteInteger(QStringLiteral("ResponsibleOverview"), personId); }
};

} // namespace qor
