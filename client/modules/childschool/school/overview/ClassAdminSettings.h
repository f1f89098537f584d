#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The class overview's filter choices below "dbUser\Module\miClassAdmin" (integers, 0 when
// absent).
class TZVClassAdminSettings : public TZVCustomSettings {
public:
    // Over the module's folder of the settings tree, made when missing.
    explicit TZVClassAdminSettings(TRegItem& settingsTree);

    int SchoolYear() const { return ReadInteger(QStringLiteral("SchoolYearOverview"), 0); }
    void SetSchoolYear(int id) { WriteInteger(QStringLiteral("SchoolYearOverview"), id); }
    int School() const { return ReadInteger(QStringLiteral("SchoolOverview"), 0); }
    void SetSchool(int id) { WriteInteger(QStringLiteral("SchoolOverview"), id); }
    int SchoolClass() const { return ReadInteger(QStringLiteral("SchoolClassOverview"), 0); }
    void SetSchoolClass(int id) { WriteInteger(QStringLiteral("SchoolClassOverview"), id); }
    int Gender() const { return ReadInteger(QStringLiteral("GenderOverview"), 0); }
    void SetGender(int index) { WriteInteger(QStringLiteral("GenderOverview"), index); }
    // 1 name, 2 patient id, 3 grade.
    int SortOrder() const { return ReadInteger(QStringLiteral("SortOrderOverview"), 0); }
    void SetSortOrder(int order) { WriteInteger(QStringLiteral("SortOrderOverview"), order); }
};

} // namespace qor
