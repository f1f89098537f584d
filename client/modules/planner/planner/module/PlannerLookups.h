#pragma once

#include "ZVPlanners.h"

#include <QList>
#include <QString>

#include <vector>

class QComboBox;

namespace qor {

class TzvUnitsCache;

// The colour a new entry of a colour list gets: color (a Windows RGB value) itself, or while an
// earlier entry has it, stepped: red up by one unless 255, else green, else blue, else red to 254
// when red is not 0.
int DistinctColor(int color, const QList<int>& taken);

// "<No type>", then every active time type in the given order with its name and a colour no earlier
// item has; the time type's id is the item data (-1 for "<No type>"), the colour the decoration.
void FillTimeTypeColorBox(QComboBox& box, const std::vector<const TzvSlotCode*>& timeTypes);
// The same without "<No type>": only the active time types.
void FillTimeTypeColors(QComboBox& box, const std::vector<const TzvSlotCode*>& timeTypes);

// The first time type of the name; nullptr for none.
const TzvSlotCode* FindTimeTypeByName(const std::vector<const TzvSlotCode*>& timeTypes, const QString& name);

// The planner units the units cache knows, sorted by name, as their cached names with the unit
// id as item data.
void FillPlannerUnitCombo(QComboBox& box, TzvUnitsCache& units);

} // namespace qor
