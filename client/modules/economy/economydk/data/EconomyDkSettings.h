#pragma once

#include "ZVCustomSettings.h"

namespace qor::economydk {

// The user's settings of the Danish economy, "dbUser\Module\miEconomyDk" of the settings tree
// (made when missing).
class TEconomyDkSettings : public TZVCustomSettings {
public:
    explicit TEconomyDkSettings(TRegItem& settingsTree);

    // The agreement preselected in the module's agreement lists; -1 for none.
    int DefaultAgreement() const { return ReadInteger(kDefaultAgreement, -1); }
    void SetDefaultAgreement(int agreementId) { WriteInteger(kDefaultAgreement, agreementId); }

private:
    static inline const QString kDefaultAgreement = QStringLiteral("DefaultAgreement");
};

} // namespace qor::economydk
