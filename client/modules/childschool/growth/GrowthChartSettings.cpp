/*
 * Finds or creates growth settings in the session's settings tree, and overwrites one by deleting
 * the old item before adding its successor.
 */
#include "GrowthChartSettings.h"

#include "Growth_Data.h"
#include "RegItem.h"
#include "ZVFrameData.h"

namespace qor {

TRegItem& GrowthSettingItem(const QString& key)
{
    bool create = true;
    return *SessionFrameData().Settings()->FindOrAdd(GrowthSettingPath(key), create);
}

void WriteGrowthSetting(const QString& key, int value)
{
    // Deleted first so that the lookup below adds a fresh item instead of finding the old one.
    SessionFrameData().Settings()->DeletePath(GrowthSettingPath(key));
    TRegItem& item = GrowthSettingItem(key);
    item.SetDataType(TRegDataType::dtInteger);
    item.SetValue(value);
}

} // namespace qor
