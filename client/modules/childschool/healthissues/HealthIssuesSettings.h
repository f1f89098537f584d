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

    int DefaultSchoolYear() const { return ReadInteger(QStringLiteral("DefaultSchoolYear"), 0); }
    int DefaultSchool() const { return ReadInteger(QStringLiteral("DefaultSchool"), 0); }
    int DefaultClass() const { return ReadInteger(QStringLiteral("DefaultClass"), 0); }
    void SetDefaults(int schoolYearId, int schoolId, int classId)
    {
        WriteInteger(QStringLiteral("DefaultSchoolYear"), schoolYearId);
        WriteInteger(QStringLiteral("DefaultSchool"), schoolId);
        WriteInteger(QStringLiteral("DefaultClass"), classId);
    }
};

} // namespace qor
