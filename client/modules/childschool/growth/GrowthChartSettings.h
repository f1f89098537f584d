#pragma once

#include <QString>

namespace qor {

class TRegItem;

// The growth setting of that key (Growth_Data.h) in the session's settings tree, made without
// a value when absent.
TRegItem& GrowthSettingItem(const QString& key);
// Replaces the setting by an integer item of that value.
void WriteGrowthSetting(const QString& key, int value);

} // namespace qor
