/*
 * Fills the planner's combo boxes with time types and units, and finds time types by name. Colours
 * are integers with red in the lowest byte; DistinctColor steps a colour that is already taken,
 * and FillTimeTypeColors feeds it the colours handed out so far. Both fill functions clear the box
 * first, so they can be called again to refresh it.
 */
#include "PlannerLookups.h"

#include "AppointmentEditServices.h"
#include "ZVUnitsCache.h"

#include <QColor>
#include <QComboBox>

#include <algorithm>

namespace qor {

namespace {

int Red(int color)
{
    return color & 0xFF;
}
int Green(int color)
{
    return (color >> 8) & 0xFF;
}
int Blue(int color)
{
    return (color >> 16) & 0xFF;
}
int MakeColor(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

// Moves one channel by one: 0x0000FE gives 0x0000FF, and since red is then full the next step
// gives 0x0001FF.
int NextColor(int color)
{
    const int red = Red(color), green = Green(color), blue = Blue(color);
    if (red < 255)
        return MakeColor(red + 1, green, blue);
    if (green < 255)
        return MakeColor(red, green + 1, blue);
    if (blue < 255)
        return MakeColor(red, green, blue + 1);
    return MakeColor(254, green, blue);
}

QColor ToQColor(int color)
{
    return QColor(Red(color), Green(color), Blue(color));
}

} // namespace

int DistinctColor(int color, const QList<int>& taken)
{
    // Bits above the 24 colour bits are dropped first, so that the comparison with the taken
    // colours sees plain RGB values.
    color &= 0xFFFFFF;
    // Each step changes the colour, and there are fewer taken colours than steps to a repeat.
    for (int steps = 0; taken.contains(color) && steps <= int(taken.size()) * 3; ++steps)
        color = NextColor(color);
    return color;
}

void FillTimeTypeColorBox(QComboBox& box, const std::vector<const TzvSlotCode*>& timeTypes)
{
    FillTimeTypeColors(box, timeTypes);
    // This has to follow the fill, which clears the box.
    box.insertItem(0, QObject::tr("<No type>"), -1);
}

void FillTimeTypeColors(QComboBox& box, const std::vector<const TzvSlotCode*>& timeTypes)
{
    box.clear();
    QList<int> taken;
    for (const TzvSlotCode* timeType : timeTypes) {
        // Inactive types are skipped before a colour is chosen, so they use none up.
        if (!timeType->Active)
            continue;
        const int color = DistinctColor(timeType->Color, taken);
        // The stepped colour is remembered, not the type's own, so three types of 0x0000FE get
        // 0x0000FE, 0x0000FF and 0x0001FF.
        taken.append(color);
        box.addItem(timeType->Name, timeType->TmCodeID);
        box.setItemData(box.count() - 1, ToQColor(color), Qt::DecorationRole);
        box.setItemData(box.count() - 1, ToQColor(color), kTypeColorRole);
    }
}

const TzvSlotCode* FindTimeTypeByName(const std::vector<const TzvSlotCode*>& timeTypes, const QString& name)
{
    for (const TzvSlotCode* timeType : timeTypes) {
        // The match is exact and case-sensitive, and inactive types are found as well.
        if (timeType->Name == name)
            return timeType;
    }
    return nullptr;
}

void FillPlannerUnitCombo(QComboBox& box, TzvUnitsCache& units)
{
    QList<TzvUnitCache*> known;
    for (int index = 0; index < units.UnitCount(); ++index)
        known.append(units.GetUnit(index));
    // The sort works on a local list, so the cache keeps its order; units of equal name stay in
    // that order too.
    std::stable_sort(known.begin(), known.end(),
                     [](TzvUnitCache* left, TzvUnitCache* right) { return left->Name() < right->Name(); });
    box.clear();
    for (TzvUnitCache* unit : known)
        box.addItem(unit->Name(), unit->UnitID());
}

} // namespace qor
