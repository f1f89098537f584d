#pragma once

#include "ZVCustomSettings.h"

#include <QList>

namespace qor {

// The status module's settings folder of the user, "dbUser\Module\miStatus" below the settings
// tree's root, made when missing.
TRegItem* StatusSettingsRoot(TRegItem& settingsTree);

// The status module's user settings below the item given (kept, not owned).
class TZVStatusSettings : public TZVCustomSettings {
public:
    static constexpr int kDefaultGridStartFrom = 12;
    static constexpr int kMaxGridStartFrom = 240;

    explicit TZVStatusSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // How many months back the status table starts, "GridStartFrom"; 0 shows everything.
    int GetGridStartFrom() const;
    void SetGridStartFrom(int months);
    // The templates the status table checks beforehand in that casebook type,
    // "TemplatesPrechoosen<JournalTypeID>" as one ";"-separated value; elements that are no
    // number are left out, and no key gives none.
    QList<int> GetTemplatesPrechoosen(int journalTypeID) const;
    void SetTemplatesPrechoosen(int journalTypeID, const QList<int>& templateIDs);
};

} // namespace qor
