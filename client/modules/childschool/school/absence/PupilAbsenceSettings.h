#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The absence module's item of the user's settings, "dbUser\Module\miAbsence", made when missing.
TRegItem* GetAbsenceSettingsRoot(TRegItem& settingsTree);

// The school and class last chosen in the My-work overview; -1 when none was chosen.
class TZVPupilAbsenceSettings : public TZVCustomSettings {
public:
    explicit TZVPupilAbsenceSettings(TRegItem* moduleRoot) : TZVCustomSettings(moduleRoot) {}

    int School() const { return ReadInteger(QStringLiteral("SchoolAbsenceOverview"), 0); }
    void SetSchool(int addressId) { WriteInteger(QStringLiteral("SchoolAbsenceOverview"), addressId); }
    // 0 for "All classes".
    int SchoolClass() const { return ReadInteger(QStringLiteral("SchoolClassAbsenceOverview"), 0); }
    void SetSchoolClass(int classId) { WriteInteger(QStringLiteral("SchoolClassAbsenceOverview"), classId); }
};

// The school year last chosen in the casebook overview; empty when none was chosen.
class TZVPupilAbsencePatientSettings : public TZVCustomSettings {
public:
    explicit TZVPupilAbsencePatientSettings(TRegItem* moduleRoot) : TZVCustomSettings(moduleRoot) {}

    QString SchoolYear() const { return ReadString(QStringLiteral("SchoolYearAbsencePatientOverview"), QString()); }
    void SetSchoolYear(const QString& name) { WriteString(QStringLiteral("SchoolYearAbsencePatientOverview"), name); }
};

} // namespace qor
