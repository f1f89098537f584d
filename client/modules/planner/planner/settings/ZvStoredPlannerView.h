#pragma once

#include <QList>
#include <QString>

class QObject;

namespace qor {

class TRegItem;
class TSPBasePlanner;
class TzvUnitsCache;

// One planner view: grid kind, resources, days, grouping and time scale.
class TzvStoredPlannerView {
public:
    // Kinds (ViewKindOf): 0 days, 1 week or long work week, 2 month of appointments or template
    // slots, 3 work week, 5 month of free slots, 6 none.
    static constexpr quint8 kNone = 6;

    // Empty name, Index -1, kind 6, no days, no resources.
    void Clear();
    // From another view, or from a planner grid.
    void Assign(const TzvStoredPlannerView& source);
    void Assign(const TSPBasePlanner& planner);

    int DayCount = 3; // -1 for month views
    QString Name = QStringLiteral("DefaultPlanner");
    int Index = 0;
    quint8 Kind = 0;
    quint8 GroupBy = 1;   // grDate
    quint8 TimeScale = 4; // 30 minutes
    bool TimeScaleAuto = false;

    int ResourceCount() const { return int(m_resourceIds.size()); }
    void AddResource(int unitId, int resourceId);
    // -1 out of range.
    int GetResourceID(int index) const;
    int GetUnitID(int index) const;
    // Grow the list with -1 up to index.
    void SetResourceID(int index, int value);
    void SetUnitID(int index, int value);

private:
    QList<int> m_resourceIds;
    QList<int> m_unitIds;
};

// The user's named views below the planner's settings item ("PlannerViews\View_" + name), in
// folder order; resources of units that are no planner units of the cache are dropped.
QList<TzvStoredPlannerView> LoadStoredPlannerViews(const TRegItem& plannerRoot, TzvUnitsCache& units);
// Replaces the named views; views of one name share one folder, the last written wins.
void WriteStoredPlannerViews(TRegItem& plannerRoot, const QList<TzvStoredPlannerView>& views);
// One view's items below its folder path (relative to the planner's settings item).
void WriteStoredPlannerView(TRegItem& plannerRoot, const TzvStoredPlannerView& view, const QString& viewPath);

} // namespace qor
