#pragma once

#include "ZVCustomSettings.h"

#include <QTime>

namespace qor {

// The planner's settings item of the logged-in user, "dbUser\Module\miPlanner" below the
// settings tree's root, made when missing.
TRegItem* PlannerSettingsRoot(TRegItem& settingsTree);

// The planner module's settings of the user, each read with its default when missing.
class TZVPlannerSettings : public TZVCustomSettings {
public:
    explicit TZVPlannerSettings(TRegItem* plannerRoot) : TZVCustomSettings(plannerRoot) {}

    int GetDoubleClickAction() const { return ReadInteger(QStringLiteral("DoubleClickAction"), 0); }
    void SetDoubleClickAction(int value) { WriteInteger(QStringLiteral("DoubleClickAction"), value); }
    // Below 0: none.
    int GetMacroModuleID() const { return ReadInteger(QStringLiteral("MacroModuleID"), -1); }
    void SetMacroModuleID(int value) { WriteInteger(QStringLiteral("MacroModuleID"), value); }
    // The time-scale ordinal of the planners; 3 is 20 minutes.
    int GetOverviewResolution() const { return ReadInteger(QStringLiteral("OverviewResolution"), 3); }
    void SetOverviewResolution(int value) { WriteInteger(QStringLiteral("OverviewResolution"), value); }
    quint8 GetPatCodeDisplay() const { return quint8(ReadInteger(QStringLiteral("PatCodeDisplay"), 0)); }
    void SetPatCodeDisplay(int value) { WriteInteger(QStringLiteral("PatCodeDisplay"), value); }

    bool GetPatArrivedOnOpenCaseBook() const { return ReadBool(QStringLiteral("PatArrivedOnOpenCaseBook"), false); }
    void SetPatArrivedOnOpenCaseBook(bool value) { WriteBool(QStringLiteral("PatArrivedOnOpenCaseBook"), value); }
    bool GetPatArrivedOnSendToModule() const { return ReadBool(QStringLiteral("PatArrivedOnSendToModule"), false); }
    void SetPatArrivedOnSendToModule(bool value) { WriteBool(QStringLiteral("PatArrivedOnSendToModule"), value); }
    bool GetPatNotifyByDefault() const { return ReadBool(QStringLiteral("PatNotifyByDefault"), false); }
    void SetPatNotifyByDefault(bool value) { WriteBool(QStringLiteral("PatNotifyByDefault"), value); }
    bool GetAppOtherUnitShowGrayed() const { return ReadBool(QStringLiteral("AppOtherUnitShowGrayed"), true); }
    void SetAppOtherUnitShowGrayed(bool value) { WriteBool(QStringLiteral("AppOtherUnitShowGrayed"), value); }
    bool GetShowPatAge() const { return ReadBool(QStringLiteral("ShowPatAge"), false); }
    void SetShowPatAge(bool value) { WriteBool(QStringLiteral("ShowPatAge"), value); }
    bool GetAppShowToDO() const { return ReadBool(QStringLiteral("AppShowToDO"), false); }
    void SetAppShowToDO(bool value) { WriteBool(QStringLiteral("AppShowToDO"), value); }
    bool GetAppWhy() const { return ReadBool(QStringLiteral("AppWhy"), true); }
    void SetAppWhy(bool value) { WriteBool(QStringLiteral("AppWhy"), value); }

    // Stored as minutes after midnight; a value that is no time of day gives 08:00 and 17:00.
    QTime GetWorkDayStart() const { return WorkDayTime(QStringLiteral("WorkDayStart"), QTime(8, 0)); }
    QTime GetWorkDayEnd() const { return WorkDayTime(QStringLiteral("WorkDayEnd"), QTime(17, 0)); }
    // Hours and minutes; the seconds are dropped.
    void SetWorkDayStart(const QTime& time) { WriteInteger(QStringLiteral("WorkDayStart"), time.hour() * 60 + time.minute()); }
    void SetWorkDayEnd(const QTime& time) { WriteInteger(QStringLiteral("WorkDayEnd"), time.hour() * 60 + time.minute()); }

private:
    QTime WorkDayTime(const QString& key, const QTime& fallback) const;
};

} // namespace qor
