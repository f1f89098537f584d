/*
 * Support for the planner grid tests: fixed dates and resources, in-memory sources that log what a
 * planner asks of them, and a fixture that shows a day planner on such a source. A test fills the
 * source through Add or AddSlot, drives the planner, then checks the logs, the item rectangles or
 * points in cells. The logs keep growing until a test clears them, so a test that counts requests
 * has to clear them first.
 */
#pragma once

#include "SPCustomSource.h"
#include "SPDay.h"
#include "SPTemplateSource.h"

#include <QApplication>
#include <cmath>
#include <memory>
#include <vector>

namespace qor::test {

inline constexpr TDateTime kGridMonday = 46027; // 2026-01-05, a Monday

inline TDateTime At(TDateTime day, int hour, int minute = 0)
{
    // A TDateTime counts days, so the clock time is added as a fraction: At(day, 9, 30) adds 570
    // minutes.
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
    struct Request {
        int resourceID;
        TDateTime from, to;
    };
    std::vector<Request> requests;
    std::vector<TSPPlanItem*> posted;

    TestSource()
    {
        // RequestItems in the base source calls this with what is left of a range after the days
        // already requested are cut away, so asking twice for the same days logs one request.
        OnRequestItems = [this](TSPCustomSource*, int resourceID, int, TDateTime from, TDateTime to) {
            requests.push_back({resourceID, from, to});
        };
        OnPostItem = [this](TSPCustomSource*, TSPPlanItem* item) { posted.push_back(item); };
    }

    TSPPlanItem* Add(TDateTime start, TDateTime end, const TSPPlannerResource& resource, const QString& info = {})
    {
        // Changes marked pending while the fields are set go out together at EndUpdate(true), when
        // the item is complete.
        BeginUpdate();
        TSPPlanItem* item = NewItem();
        item->SetEndTime(end);
        item->SetStartTime(start);
        item->SetResourceID(resource.ResourceID);
        item->SetUnitID(resource.UnitID);
        item->SetResourceName(resource.Name());
        item->InfoText = info;
        // NewItem has already put the item in the list, so the first one gets number 1. The
        // numbers stay unique as long as a test deletes no items between calls.
        item->ItemID = QStringLiteral("{item-%1}").arg(ItemCount());
        item->SaveState();
        EndUpdate(true);
        return item;
    }
};

// A test source that also holds schedule-template slots and records what it is asked of them.
struct TestTemplateSource : TestSource, TSPTemplateSource {
    struct TemplateRequest {
        int resourceID;
        bool force;
        TDateTime from, to;
    };
    // Owns the slots. They live on the heap, so the pointers AddSlot returns stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<TSPPlanItem>> templateItems;
    std::vector<TemplateRequest> templateRequests;
    // Compared with the floor of the date asked for, so it must be a whole day number. The initial
    // -1 lies far before the dates used in these tests, so no day is overridden until a test sets
    // one.
    TDateTime overriddenDay = -1;
    bool editMode = false;
    QString editSerialID;

    // Adds the slot without calling Change, so a test must make the planner reload before it can
    // expect to see it.
    TSPPlanItem* AddSlot(TDateTime start, TDateTime end, const TSPPlannerResource& resource, int slotMinutes)
    {
        auto slot = std::make_unique<TSPPlanItem>(this);
        slot->SetEndTime(end);
        slot->SetStartTime(start);
        slot->SetKind(TSPPlanItem::kKindTemplateSlot);
        slot->SetResourceID(resource.ResourceID);
        slot->SetUnitID(resource.UnitID);
        slot->SetResourceName(resource.Name());
        slot->SetSlotMinutes(static_cast<quint16>(slotMinutes));
        // Day fractions are inexact, so the quotient may fall just below a whole number and is
        // rounded, not truncated: 9:00 to 10:00 in 20-minute slots gives 3. slotMinutes must not
        // be zero.
        slot->SetSlotCount(static_cast<int>(std::lround((end - start) / (slotMinutes * kOneMinute))));
        slot->ItemID = QStringLiteral("TemplateItem");
        templateItems.push_back(std::move(slot));
        return templateItems.back().get();
    }

    int TemplateItemCount() const override { return static_cast<int>(templateItems.size()); }
    TSPPlanItem* GetTemplateItem(int index) const override { return templateItems[static_cast<size_t>(index)].get(); }
    // Each slot counts as visible, so visible and template indices are the same.
    int VisibleSlotCount() const override { return TemplateItemCount(); }
    TSPPlanItem* GetVisibleSlot(int index) const override { return GetTemplateItem(index); }
    void RequestTemplateRange(const TSPPlannerResource& resource, bool force, TDateTime from, TDateTime to) override
    {
        templateRequests.push_back({resource.ResourceID, force, from, to});
    }
    // The resource is ignored, so an override marks the day for every resource shown.
    bool IsOneDayOverride(const TSPPlannerResource&, TDateTime date) const override { return std::floor(date) == overriddenDay; }
    bool EditMode() const override { return editMode; }
    QString EditSerialID() const override { return editSerialID; }
};

// Where the planner draws the item in the cell; empty when it does not show it there.
inline QRect ShownItemRect(const TSPBasePlanner& planner, const TSPPlanItem* item, int col, int row)
{
    const TSPDisplayItem* shown = planner.FindDisplayItem(item, col, row);
    if (!shown)
        return {};
    bool before = false;
    bool after = false;
    QRect rect;
    // The planner also reports through before and after; callers here need just the rectangle.
    planner.GetDisplayItemRect(*shown, col, before, after, rect, row);
    return rect;
}

// A shown day planner of a given size on a test source.
struct PlannerFixture {
    // Declared before the planner so that it is destroyed after it; the planner holds a pointer to
    // this source.
    TestTemplateSource source;
    TSPDayPlanner planner;

    explicit PlannerFixture(QSize size = QSize(900, 600))
    {
        planner.resize(size);
        planner.SetSource(&source);
        planner.show();
        // Delivers the pending show and resize events, so that tests read settled geometry.
        QApplication::processEvents();
    }
    // The centre of a cell.
    QPoint CellCentre(int col, int row) const
    {
        // Takes the height of row 0 for every row, so it holds for rows of equal height. With
        // TopRow 16, row 18 starts two row heights below the top of the cells; a row above TopRow
        // gives a point outside them.
        const TSPPlannerColumn& column = planner.Column(col);
        const int top = planner.CellsRect().top() + (row - planner.TopRow()) * planner.RowHeight(0);
        return QPoint((column.Left + column.Right) / 2, top + planner.RowHeight(0) / 2);
    }
};

} // namespace qor::test
