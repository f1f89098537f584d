/*
 * Turns the times of plan items into rows and side-by-side lanes that painting code can use
 * directly. Changes to the list, its start date or its row duration lead to Layout, which places
 * each item on rows, sorts the list, splits it into chains of overlapping items and hands each
 * chain to LayoutGroup. BeginUpdate and EndUpdate hold that work back, so row and lane values are
 * stale while the list is locked. Sorting changes the index of items but not their address.
 */
#include "SPDisplayItems.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// All-day items first, then by shifted start and end, then caption descending.
bool DisplayItemBefore(const std::unique_ptr<TSPDisplayItem>& a, const std::unique_ptr<TSPDisplayItem>& b)
{
    if (a->Item->AllDay() != b->Item->AllDay())
        return a->Item->AllDay();
    if (a->Start() != b->Start())
        return a->Start() < b->Start();
    if (a->End() != b->End())
        return a->End() < b->End();
    return b->Item->Caption().compare(a->Item->Caption()) < 0;
}

// Lanes lane..laneEnd-1 and rows StartRow..EndRow+1 of an item, as half-open intervals.
bool Intersects(const TSPDisplayItem& a, int laneEnd, const TSPDisplayItem& b)
{
    // The lane bound is a parameter instead of a.LaneEnd, so that LayoutGroup can test a wider
    // item before widening it.
    const bool lanes = a.Lane < b.LaneEnd && b.Lane < laneEnd;
    const bool rows = a.StartRow < b.EndRow + 1 && b.StartRow < a.EndRow + 1;
    return lanes && rows;
}

} // namespace

// The item must not be null, since the layout reads its times. The returned reference survives
// later sorting, because the list moves owning pointers, and ends with Clear.
TSPDisplayItem& TSPDisplayItems::Add(TSPPlanItem* item, TDateTime offset)
{
    auto displayItem = std::make_unique<TSPDisplayItem>();
    displayItem->Item = item;
    displayItem->Offset = offset;
    m_items.push_back(std::move(displayItem));
    // Taken before Layout, as sorting may put another item last.
    TSPDisplayItem& added = *m_items.back();
    Layout();
    return added;
}

void TSPDisplayItems::Clear()
{
    BeginUpdate();
    m_items.clear();
    EndUpdate();
}

void TSPDisplayItems::EndUpdate()
{
    // Nested locks lay out once, at the outermost unlock; a call without a matching BeginUpdate
    // does nothing.
    if (m_updateCount > 0 && --m_updateCount == 0)
        Layout();
}

void TSPDisplayItems::SetStartDate(TDateTime value)
{
    if (m_startDate == value)
        return;
    m_startDate = value;
    Layout();
}

void TSPDisplayItems::SetRowDuration(TDateTime value)
{
    if (m_rowDuration == value)
        return;
    m_rowDuration = value;
    Layout();
}

void TSPDisplayItems::PlaceRows(TSPDisplayItem& item) const
{
    const TDateTime start = item.Start();
    const TDateTime end = item.End();
    // The small tolerance puts a start just short of a boundary into the row it was meant for.
    // From 8:00 with 15-minute rows, 9:00 to 9:30 covers rows 4 and 5 with an end fraction of 1.
    item.StartRow = static_cast<int>(std::floor((start + kOneMSec - m_startDate) / m_rowDuration));
    item.StartFraction = (start - m_startDate) / m_rowDuration - item.StartRow;
    item.EndRow = static_cast<int>(std::floor((end - (m_startDate + kOneMSec)) / m_rowDuration));
    item.EndFraction = (end - m_startDate) / m_rowDuration - item.EndRow;
    // An end on a row boundary closes the row above; day fractions of equal times may differ
    // in their last bits.
    if (std::abs(item.EndFraction) < 1e-6 && item.StartRow < item.EndRow) {
        item.EndFraction = 1;
        --item.EndRow;
    } else if (std::abs(item.EndFraction - 1) < 1e-6) {
        item.EndFraction = 1;
    }
    // Items that overlap nothing keep these zeros, as LayoutGroup does not see them.
    item.Lane = 0;
    item.LaneEnd = 0;
    item.LaneCount = 0;
}

void TSPDisplayItems::Layout()
{
    if (m_updateCount > 0)
        return;
    for (auto& item : m_items)
        PlaceRows(*item);
    std::sort(m_items.begin(), m_items.end(), DisplayItemBefore);
    size_t first = 0;
    while (first < m_items.size()) {
        int groupEnd = m_items[first]->EndRow;
        size_t last = first;
        // The chain grows while the next item starts by the furthest end so far: rows 0-3, 2-5 and
        // 5-6 form one group, 8-9 the next.
        while (last + 1 < m_items.size() && m_items[last + 1]->StartRow <= groupEnd) {
            ++last;
            groupEnd = std::max(groupEnd, m_items[last]->EndRow);
        }
        if (last > first)
            LayoutGroup(first, last);
        first = last + 1;
    }
}

// First gives each item the lowest free lane, then widens it to the right. Rows 0-5, 1-2, 2-3 and
// 4-5 get lanes 0, 1, 2 and 1, and the last one widens over lane 2.
void TSPDisplayItems::LayoutGroup(size_t first, size_t last)
{
    int lanes = 0;
    for (size_t i = first; i <= last; ++i) {
        TSPDisplayItem& item = *m_items[i];
        int lane = 0;
        for (; lane < lanes; ++lane) {
            bool taken = false;
            for (size_t j = first; j < i && !taken; ++j)
                taken = m_items[j]->Lane == lane && m_items[j]->EndRow >= item.StartRow;
            if (!taken)
                break;
        }
        item.Lane = lane;
        item.LaneEnd = lane + 1;
        lanes = std::max(lanes, item.LaneEnd);
    }
    for (size_t i = first; i <= last; ++i) {
        TSPDisplayItem& item = *m_items[i];
        item.LaneCount = lanes;
        while (item.LaneEnd < lanes) {
            bool blocked = false;
            // The test sees lanes already widened in this pass, so two overlapping items cannot
            // take the same one.
            for (size_t j = first; j <= last && !blocked; ++j)
                blocked = j != i && Intersects(item, item.LaneEnd + 1, *m_items[j]);
            if (blocked)
                break;
            ++item.LaneEnd;
        }
    }
}

} // namespace qor
