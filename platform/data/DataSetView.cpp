#include "DataSetView.h"

#include "DataSetRecord.h"
#include "DataSetSort.h"
#include "DataSetStore.h"

#include <algorithm>

namespace qor {

bool DataSetView::IsCurrent() const
{
    return !m_stale && m_builtVersion == m_store->Version();
}

void DataSetView::Rebuild()
{
    m_slots.clear();
    m_slots.reserve(m_store->NaturalOrder().size());
    for (const int slot : m_store->NaturalOrder()) {
        if (m_store->Row(slot).status != RowStatus::Deleted && Passes(slot))
            m_slots.push_back(slot);
    }
    if (!m_sort.isEmpty())
        std::sort(m_slots.begin(), m_slots.end(), [this](int a, int b) { return Before(a, b); });
    Sync();
}

void DataSetView::Sync()
{
    m_builtVersion = m_store->Version();
    m_stale = false;
}

int DataSetView::PositionOf(int slot) const
{
    const auto found = std::find(m_slots.begin(), m_slots.end(), slot);
    return found == m_slots.end() ? -1 : int(found - m_slots.begin());
}

int DataSetView::Place(int slot)
{
    if (!Passes(slot))
        return -1;
    const auto at = std::lower_bound(m_slots.begin(), m_slots.end(), slot, [this](int a, int b) { return Before(a, b); });
    const auto position = at - m_slots.begin();
    m_slots.insert(at, slot);
    return int(position);
}

void DataSetView::RemoveAt(int position)
{
    m_slots.erase(m_slots.begin() + position);
}

void DataSetView::SetFilter(RecordFilter filter)
{
    m_filter = std::move(filter);
    m_stale = true;
}

void DataSetView::SetFilterActive(bool active)
{
    m_filterActive = active;
    m_stale = true;
}

void DataSetView::SetSort(QList<ResolvedSortKey> keys)
{
    m_sort = std::move(keys);
    m_stale = true;
}

bool DataSetView::Passes(int slot) const
{
    if (!m_filterActive || !m_filter)
        return true;
    return m_filter(Record(*m_store, m_store->Row(slot).values));
}

bool DataSetView::Before(int a, int b) const
{
    const StoredRow& rowA = m_store->Row(a);
    const StoredRow& rowB = m_store->Row(b);
    for (const ResolvedSortKey& key : m_sort) {
        const int order = CompareStored(key.type, rowA.values[key.field], rowB.values[key.field]);
        if (order != 0)
            return key.descending ? order > 0 : order < 0;
    }
    return rowA.rank < rowB.rank;
}

} // namespace qor
