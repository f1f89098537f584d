/*
 * Finds or makes the planner's settings key and turns stored minutes into times of day.
 */
#include "PlannerSettings.h"

#include "ModuleIds.h"

namespace qor {

TRegItem* PlannerSettingsRoot(TRegItem& settingsTree)
{
    bool create = true;
    TRegItem* root = settingsTree.FindOrAdd(QStringLiteral("dbUser\\Module\\") + ModuleIDToStr(TModuleID::miPlanner), create);
    if (create)
        root->SetDataType(TRegDataType::dtKey);
    return root;
}

QTime TZVPlannerSettings::WorkDayTime(const QString& key, const QTime& fallback) const
{
    const int minutes = ReadInteger(key, fallback.hour() * 60 + fallback.minute());
    const QTime time(minutes / 60, minutes % 60);
    // 1439 gives 23:59; 1440 gives hour 24, which is no valid time, so the fallback is returned.
    return minutes >= 0 && time.isValid() ? time : fallback;
}

} // namespace qor
