/*
 * Holds planner views as plain records and moves them between a planner grid, memory and the
 * settings tree. Assign takes a grid's state, WriteStoredPlannerViews replaces the folder of named
 * views, and LoadStoredPlannerViews reads that folder back, with the record's member defaults as
 * fallbacks. Resources and their units lie in two parallel lists joined by index, so both have to
 * be filled in step. Writer and loader rely on the same key names and on resources numbered from 0
 * without a gap.
 */
#include "ZvStoredPlannerView.h"

#include "RegItem.h"
#include "SPDay.h"
#include "ZVCustomSettings.h"
#include "ZVUnitsCache.h"

namespace qor {

namespace {

const QString kViewsFolder = QStringLiteral("PlannerViews");

constexpr quint8 kMonthOfAppointments = 2;
constexpr quint8 kMonthOfFreeSlots = 5;

// "-1" and "True" read as true, "0" and "False" as false, anything else as the fallback.
bool StoredBoolean(const QString& text, bool fallback)
{
    if (text == QLatin1String("-1") || text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text == QLatin1String("0") || text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}

bool IsMonthKind(quint8 kind)
{
    return kind == kMonthOfAppointments || kind == kMonthOfFreeSlots;
}

} // namespace

// GroupBy, TimeScale and TimeScaleAuto keep their values here.
void TzvStoredPlannerView::Clear()
{
    Name.clear();
    Index = -1;
    Kind = kNone;
    DayCount = 0;
    m_resourceIds.clear();
    m_unitIds.clear();
}

void TzvStoredPlannerView::Assign(const TzvStoredPlannerView& source)
{
    *this = source;
}

void TzvStoredPlannerView::Assign(const TSPBasePlanner& planner)
{
    Kind = quint8(ViewKindOf(&planner));
    m_resourceIds.clear();
    m_unitIds.clear();
    // A kind above 5 has nothing to take from the grid: the lists are already empty, and the other
    // fields stay as they were.
    if (Kind > kMonthOfFreeSlots)
        return;
    for (int i = 0; i < planner.ResourceCount(); ++i) {
        SetResourceID(i, planner.Resource(i).ResourceID);
        SetUnitID(i, planner.Resource(i).UnitID);
    }
    GroupBy = quint8(planner.GroupBy());
    // A month has neither a day count nor a scale of its own, so it gets -1 and the automatic
    // scale; TimeScale keeps its earlier value.
    if (IsMonthKind(Kind)) {
        DayCount = -1;
        TimeScaleAuto = true;
    } else if (const auto* days = qobject_cast<const TSPDayPlanner*>(&planner)) {
        DayCount = days->DayCount();
        TimeScale = quint8(days->TimeScale());
        TimeScaleAuto = false;
    }
}

void TzvStoredPlannerView::AddResource(int unitId, int resourceId)
{
    m_unitIds.append(unitId);
    m_resourceIds.append(resourceId);
}

int TzvStoredPlannerView::GetResourceID(int index) const
{
    return index >= 0 && index < ResourceCount() ? m_resourceIds.at(index) : -1;
}

int TzvStoredPlannerView::GetUnitID(int index) const
{
    // Checked against its own list, which is shorter than the resource list when SetResourceID ran
    // without SetUnitID.
    return index >= 0 && index < m_unitIds.size() ? m_unitIds.at(index) : -1;
}

// The index must be 0 or more. Index 2 on an empty list appends three times -1, then overwrites
// the last; the unit list does not grow along.
void TzvStoredPlannerView::SetResourceID(int index, int value)
{
    while (m_resourceIds.size() <= index)
        m_resourceIds.append(-1);
    m_resourceIds[index] = value;
}

void TzvStoredPlannerView::SetUnitID(int index, int value)
{
    while (m_unitIds.size() <= index)
        m_unitIds.append(-1);
    m_unitIds[index] = value;
}

QList<TzvStoredPlannerView> LoadStoredPlannerViews(const TRegItem& plannerRoot, TzvUnitsCache& units)
{
    QList<TzvStoredPlannerView> views;
    const TRegItem* folder = plannerRoot.Find(kViewsFolder);
    if (!folder)
        return views;
    for (int i = 0; i < folder->Count(); ++i) {
        TRegItem* item = folder->GetChild(i);
        const TZVCustomSettings stored(item);
        TzvStoredPlannerView view;
        // The index is the position in the folder and is not stored, so it can differ after the
        // views are written again.
        view.Index = i;
        view.Name = stored.ReadString(QStringLiteral("Name"), view.Name);
        const int kind = stored.ReadInteger(QStringLiteral("PlannerTypeOrd"), view.Kind);
        // Kinds 0 to 3 and 5 pass; 4, 6 and anything higher load as 0, the days view.
        view.Kind = quint8(kind > 3 && kind != kMonthOfFreeSlots ? 0 : kind);
        view.DayCount = stored.ReadInteger(QStringLiteral("DayCount"), view.DayCount);
        view.GroupBy = quint8(stored.ReadInteger(QStringLiteral("GroupByOrd"), view.GroupBy));
        view.TimeScale = quint8(stored.ReadInteger(QStringLiteral("TimeScaleOrd"), view.TimeScale));
        view.TimeScaleAuto = StoredBoolean(stored.ReadString(QStringLiteral("TimeScaleAuto"), QString()), view.TimeScaleAuto);
        // Stops at the first missing number: with ResID_0, ResID_1 and ResID_3 stored, the last is
        // not read.
        for (int j = 0; item->Find(QStringLiteral("Resources\\ResID_%1").arg(j)); ++j) {
            const QString unitKey = QStringLiteral("Resources\\UnitID_%1").arg(j);
            if (!item->Find(unitKey))
                continue;
            const int unitId = stored.ReadInteger(unitKey, -1);
            TzvUnitCache* unit = units.FindUnit(unitId);
            // AddResource appends, so later resources move up when one is dropped and the two
            // lists stay aligned.
            if (unit && unit->IsPlannerUnit())
                view.AddResource(unitId, stored.ReadInteger(QStringLiteral("Resources\\ResID_%1").arg(j), -1));
        }
        views.append(view);
    }
    return views;
}

void WriteStoredPlannerView(TRegItem& plannerRoot, const TzvStoredPlannerView& view, const QString& viewPath)
{
    TZVCustomSettings stored(&plannerRoot, viewPath);
    stored.WriteString(QStringLiteral("Name"), view.Name);
    stored.WriteInteger(QStringLiteral("PlannerTypeOrd"), view.Kind);
    stored.WriteInteger(QStringLiteral("DayCount"), view.DayCount);
    stored.WriteInteger(QStringLiteral("GroupByOrd"), view.GroupBy);
    stored.WriteInteger(QStringLiteral("TimeScaleOrd"), view.TimeScale);
    stored.WriteString(QStringLiteral("TimeScaleAuto"), view.TimeScaleAuto ? QStringLiteral("-1") : QStringLiteral("0"));
    // The old resources go first. A view that shrank from three to one would otherwise keep
    // ResID_1 and ResID_2, and the loader would read them as its own.
    plannerRoot.DeletePath(viewPath + QStringLiteral("\\Resources"));
    for (int i = 0; i < view.ResourceCount(); ++i) {
        stored.WriteInteger(QStringLiteral("Resources\\ResID_%1").arg(i), view.GetResourceID(i));
        stored.WriteInteger(QStringLiteral("Resources\\UnitID_%1").arg(i), view.GetUnitID(i));
    }
}

void WriteStoredPlannerViews(TRegItem& plannerRoot, const QList<TzvStoredPlannerView>& views)
{
    // Removes views that are no longer in the list; an empty list leaves no named view.
    plannerRoot.DeletePath(kViewsFolder);
    for (const TzvStoredPlannerView& view : views)
        WriteStoredPlannerView(plannerRoot, view, kViewsFolder + QStringLiteral("\\View_") + view.Name);
}

} // namespace qor
