#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The switches of the cash register view a user sets on the settings page.
enum class TEconomySwitch {
    EnableIncSearch,
    PaymentSummaryOnLowerRight,
    NoPrintOutAsDefault,
    PreliminaryClaimAsDefault,
    ConfigureMode
};

// The logged-in user's settings of the cash register view for one economy module, below
// "dbUser\Module\miEconomy\EcModuleID[<id>]" of the settings tree (made when missing).
// The favourites and the diagnosis short list were once kept in "dbUser\Module\miEconomy" itself
// for every module: a module's item that holds neither list yet takes a copy of what is kept
// there (the former item stays, for the user's other modules).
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
    // The user's favourite articles, EcArticleIDs in order; empty when not stored.
    QList<int> FavoriteArticleList() const;
    void SetFavoriteArticleList(const QList<int>& ecArticleIds);

private:
    void TakeOverFormerLists();
};

} // namespace qor
