#pragma once

#include "ZVCustomSettings.h"

#include <QStringList>

namespace qor {

// The vaccination module's settings folder of the user, "dbUser\Module\miVaccination" below the
// settings tree's root, made when missing.
TRegItem* VaccinationSettingsRoot(TRegItem& settingsTree);

// The vaccination module's user settings below the item given (kept, not owned).
class TZVVaccinationSettings : public TZVCustomSettings {
public:
    explicit TZVVaccinationSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // The known lot numbers, stored in "Batch" each followed by ";".
    QStringList GetLotNumbers() const;
    void SetLotNumbers(const QStringList& lotNumbers);
    // The editor's vaccine information panel is collapsed: "Preview" "-1"; "0", absent or empty
    // open.
    bool GetPreviewCollapsed() const;
    void SetPreviewCollapsed(bool collapsed);
};

} // namespace qor
