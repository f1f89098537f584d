#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The in-patient module's item of the user's settings, "dbUser\Module\miInPatient", made when
// missing.
TRegItem* GetInPatientSettingsRoot(TRegItem& settingsTree);

// The user's in-patient preferences.
class TZVInPatientSettings : public TZVCustomSettings {
public:
    static constexpr int kBoardColumnCount = 6;

    explicit TZVInPatientSettings(TRegItem* moduleRoot) : TZVCustomSettings(moduleRoot) {}

    // One "0"/"1" per optional ward board column: Room, Bed, Remitted from, Care provider,
    // Cause, Comment.
    QString ColumnsToShow() const { return ReadString(QStringLiteral("ColumnsToShow"), QStringLiteral("111111")); }
    void SetColumnsToShow(const QString& value) { WriteString(QStringLiteral("ColumnsToShow"), value); }
    bool OutPatientDefault() const { return ReadBool(QStringLiteral("OutPatientDefault"), false); }
    bool PreSelectMyself() const { return ReadBool(QStringLiteral("PreSelectMyself"), false); }
    void SetPreSelectMyself(bool value) { WriteBool(QStringLiteral("PreSelectMyself"), value); }
    // 0 by name, 1 by room and bed.
    int SortMyWork() const { return ReadInteger(QStringLiteral("SortMyWork"), 0); }
    void SetSortMyWork(int value) { WriteInteger(QStringLiteral("SortMyWork"), value); }
    // 0 date descending, 1 date ascending.
    int SortRegistrered() const { return ReadInteger(QStringLiteral("SortRegistrered"), 0); }
    void SetSortRegistrered(int value) { WriteInteger(QStringLiteral("SortRegistrered"), value); }
    // The state of the patient search page.
    int DefaultUnit() const { return ReadInteger(QStringLiteral("DefaultUnit"), 0); }
    void SetDefaultUnit(int unitId) { WriteInteger(QStringLiteral("DefaultUnit"), unitId); }
    int DefaultWard() const { return ReadInteger(QStringLiteral("DefaultWard"), 0); }
    void SetDefaultWard(int wardId) { WriteInteger(QStringLiteral("DefaultWard"), wardId); }
    // "0" include, "1" exclude outpatients.
    int ExcludeOutpatient() const { return ReadString(QStringLiteral("ExcludeOutpatient"), QString()).toInt(); }
    void SetExcludeOutpatient(int index) { WriteString(QStringLiteral("ExcludeOutpatient"), QString::number(index)); }
    std::optional<bool> PreViewSlide() const { return ReadBooleanText(QStringLiteral("PreViewSlide")); }
    void SetPreViewSlide(bool miniMized) { WriteBooleanText(QStringLiteral("PreViewSlide"), miniMized); }
};

// The user's in-patient settings of the session's frame data.
TZVInPatientSettings InPatientUserSettings();

} // namespace qor
