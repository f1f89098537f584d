#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The switches of the cash register view a user sets on the settings page.
enum class TEconomySwitch { EnableIncSearch, PaymentSummaryOnLowerRight, NoPrintOutAsDefault, PreliminaryClaimAsDefault,
                            ConfigureMode };

// The logged-in user's settings of the cash register view for one economy module, below
// "dbUser\Module\miEconomy\EcModuleID[<id>]" of the settings tree (made when missing).
class TZVEconomySettings : public TZVCustomSettings {
public:
    TZVEconomySettings(TRegItem& settingsTree, int ecModuleId);

    // false when not stored.
    bool Switch(TEconomySwitch which) const;
    void SetSwitch(TEconomySwitch which, bool on);
    // 0 the module's setting, 1 yes, 2 no.
    int OpenPatientDialogueOnReset() const;
    void SetOpenPatientDialogueOnReset(int choice);
    // The user's recent diagnoses, one "code.text" a line; empty when not stored.
    QString DiagnoseList() const;
    void SetDiagnoseList(const QString& list);
};

} // namespace qor
