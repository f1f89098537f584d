#pragma once

#include "FacadeSession.h"
#include "ZVCustomSettings.h"

#include <QList>

namespace qor {

class TZVParty;

// The time series module's settings folder of the user, "dbUser\Module\miTimeSerie" below the
// settings tree's root, made when missing.
TRegItem* TimeSerieSettingsRoot(TRegItem& settingsTree);

// The facade session of the party's frame data; qor::Exception without a party or session.
FacadeSession TimeSerieSession(const TZVParty* party);

// The template id of "All Analyses" among the checked templates.
inline constexpr int kAllAnalysesGroupId = -100;

// The time series module's user settings below the item given (kept, not owned).
class TZVTimeSerieSettings : public TZVCustomSettings {
public:
    // The grid's columns: one per value, per day or per point in time.
    enum TColMode { cmAll = 0, cmDate = 1, cmTime = 2 };
    enum TPrintOut { poPortrait = 0, poLandscape = 1 };

    explicit TZVTimeSerieSettings(TRegItem* item) : TZVCustomSettings(item) {}

    int GetDefaColMode() const { return ReadInteger(QStringLiteral("DefaColMode"), cmDate); }
    void SetDefaColMode(int value) { WriteInteger(QStringLiteral("DefaColMode"), value); }
    // Months back from today for the grid's From date; 0 shows everything.
    int GetGridStartFrom() const { return ReadInteger(QStringLiteral("GridStartFrom"), 12); }
    void SetGridStartFrom(int value) { WriteInteger(QStringLiteral("GridStartFrom"), value); }
    int GetDefaPrintOut() const { return ReadInteger(QStringLiteral("DefaPrintOut"), poPortrait); }
    void SetDefaPrintOut(int value) { WriteInteger(QStringLiteral("DefaPrintOut"), value); }
    // The template ids checked at the start of the grid for the casebook type (kAllAnalysesGroupId
    // for "All Analyses"); entries that are no number are left out.
    QList<int> GetTemplatesPrechoosen(int journalTypeId) const;
    void SetTemplatesPrechoosen(int journalTypeId, const QList<int>& groupIds);
};

} // namespace qor
