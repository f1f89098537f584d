#pragma once

#include "SPCustomSource.h"
#include "SPDay.h"

#include <QApplication>
#include <memory>
#include <vector>

namespace qor::test {

inline constexpr TDateTime kMonday = 46027; // 2026-01-05, a Monday

inline TDateTime At(TDateTime day, int hour, int minute = 0)
{
    return day + (hour * 60 + minute) * kOneMinute;
}

inline TSPPlannerResource MakeResource(int unitID, int resourceID, const QString& name)
{
    TSPPlannerResource resource;
    resource.UnitID = unitID;
    resource.ResourceID = resourceID;
    resource.SetName(name);
    return resource;
}

inline const TSPPlannerResource kAnna = MakeResource(1, 10, QStringLiteral("Anna"));
inline const TSPPlannerResource kMads = MakeResource(1, 11, QStringLiteral("Mads"));

// A source that records the day ranges it is asked for and posts.
struct TestSource : TSPCustomSource {
    struct Request { int resourceID; TDateTime from, to; };
    std::vector<Request> requests;
    std::vector<TSPPlanItem*> posted;

    TestSource()
    {
        OnRequestItems = [this](TSPCustomSource*, int resourceID, int, TDateTime from, TDateTime to) {
            requests.push_back({resourceID, from, to});
        };
        OnPostItem = [this](TSPCustomSource*, TSPPlanItem* item) { posted.push_back(item); };
    }

    TSPPlanItem* Add(TDateTime start, TDateTime end, const TSPPlannerResource& resource, const QString& info = {})
    {
        BeginUpdate();
        TSPPlanItem* item = NewItem();
        item->SetEndTime(end);
        item->SetStartTime(start);
        item->SetResourceID(resource.ResourceID);
        item->SetUnitID(resource.UnitID);
        item->SetResourceName(resource.Name());
        item->InfoText = info;
        item->ItemID = QStringLiteral("{item-%1}").arg(ItemCount());
        item->SaveState();
        EndUpdate(true);
        return item;
    }
};

// A shown day planner of a given size on a test source.
struct PlannerFixture {
    TestSource source;
    TSPDayPlanner planner;

    explicit PlannerFixture(QSize size = QSize(900, 600))
    {
        planner.resize(size);
        planner.SetSource(&source);
        planner.show();
        QApplication::processEvents();
    }
    // The centre of a cell.
    QPoint CellCentre(int col, int row) const
    {
        const TSPPlannerColumn& column = planner.Column(col);
        const int top = planner.CellsRect().top() + (row - planner.TopRow()) * planner.RowHeight(0);
        return QPoint((column.Left + column.Right) / 2, top + planner.RowHeight(0) / 2);
    }
};

} // namespace qor::test
