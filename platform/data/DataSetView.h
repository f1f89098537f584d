#pragma once

#include "DataSetRecord.h"
#include "DataSetTypes.h"

#include <QList>
#include <vector>

// Internal to the dataset layer: the ordered, filtered list of rows one dataset shows.

namespace qor {

class DataSetStore;

struct ResolvedSortKey {
    int field;
    FieldType type;
    bool descending;
};

// Slots of the visible rows in the order the sort keys give, ties in natural order. The view
// rebuilds when the store moved on (IsCurrent); the dataset that changes the store updates its
// own view in place instead (Place, RemoveAt) and then calls Sync.
class DataSetView {
public:
    explicit DataSetView(const DataSetStore& store) : m_store(&store) {}

    bool IsCurrent() const;
    void Rebuild();
    void Sync();

    int Count() const { return int(m_slots.size()); }
    int SlotAt(int position) const { return m_slots[position]; }
    int PositionOf(int slot) const; // -1 when not in the view

    // Puts a linked row that is not in the view at its place; -1 when the filter rejects it.
    int Place(int slot);
    void RemoveAt(int position);

    void SetFilter(RecordFilter filter);
    void SetFilterActive(bool active);
    bool FilterActive() const { return m_filterActive; }
    void SetSort(QList<ResolvedSortKey> keys);
    const QList<ResolvedSortKey>& SortKeys() const { return m_sort; }

private:
    bool Passes(int slot) const;
    bool Before(int a, int b) const;

    const DataSetStore* m_store;
    std::vector<int> m_slots;
    quint64 m_builtVersion = 0;
    bool m_stale = true;
    RecordFilter m_filter;
    bool m_filterActive = false;
    QList<ResolvedSortKey> m_sort;
};

} // namespace qor
