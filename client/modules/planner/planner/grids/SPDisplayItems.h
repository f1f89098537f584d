#pragma once

#include "SPPlanItem.h"

#include <QColor>

#include <memory>
#include <vector>

namespace qor {

class TSPDisplayItems;

// One plan item placed on the rows of a display list: its rows, the fractions of the first and
// last row it covers, and its lane among the items it overlaps.
struct TSPDisplayItem {
    int LaneEnd = 0;   // exclusive lane bound after widening
    int LaneCount = 0; // lanes of the overlap group; 0 when the item overlaps nothing
    int EndRow = 0;
    int StartRow = 0;
    int Lane = 0;
    TSPPlanItem* Item = nullptr;
    double EndFraction = 0;
    double StartFraction = 0;
    TDateTime Offset = 0; // added to the item's times (drag previews)
    bool Other = false;   // an item of another unit on a shown resource
    QColor ColorOverride; // invalid: the item's colour

    QColor DrawColor() const { return ColorOverride.isValid() ? ColorOverride : Item->Color(); }
    TDateTime Start() const { return Item->StartTime() + Offset; }
    TDateTime End() const { return Item->EndTime() + Offset; }
};

// The display items of one column (rows are time slots) or one resource's all-day band (rows
// are days), laid out in lanes where they overlap. The layout runs after every change, once per
// unlock while locked.
class TSPDisplayItems {
public:
    TSPDisplayItem& Add(TSPPlanItem* item, TDateTime offset = 0);
    void Clear();
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate();

    TDateTime StartDate() const { return m_startDate; }
    void SetStartDate(TDateTime value);
    TDateTime RowDuration() const { return m_rowDuration; }
    void SetRowDuration(TDateTime value);

    int Count() const { return static_cast<int>(m_items.size()); }
    TSPDisplayItem& Items(int index) { return *m_items[static_cast<size_t>(index)]; }
    const TSPDisplayItem& Items(int index) const { return *m_items[static_cast<size_t>(index)]; }

private:
    void Layout();
    void PlaceRows(TSPDisplayItem& item) const;
    void LayoutGroup(size_t first, size_t last);

    std::vector<std::unique_ptr<TSPDisplayItem>> m_items;
    int m_updateCount = 0;
    TDateTime m_startDate = 0;
    TDateTime m_rowDuration = 1.0;
};

} // namespace qor
