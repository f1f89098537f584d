#pragma once

#include <QList>
#include <functional>

namespace qor {

// A list of items with the ordinary list operations and Sort: an in-place quicksort with the
// middle element as pivot and Hoare partitioning (not stable) by a comparison that returns a
// negative number, 0 or a positive number.
template <typename Item>
class TInterfaceListSort {
public:
    using Compare = std::function<int(const Item&, const Item&)>;

    void Clear() { m_items.clear(); }
    void Add(Item item) { m_items.append(std::move(item)); }
    int Count() const { return int(m_items.size()); }
    const Item& Get(int index) const { return m_items.at(index); }
    const QList<Item>& Items() const { return m_items; }

    void Sort(const Compare& compare)
    {
        if (Count() > 1)
            QuickSort(0, Count() - 1, compare);
    }

private:
    void QuickSort(int low, int high, const Compare& compare)
    {
        while (low < high) {
            const Item pivot = m_items[low + (high - low) / 2];
            int i = low;
            int j = high;
            while (i <= j) {
                while (compare(m_items[i], pivot) < 0)
                    ++i;
                while (compare(m_items[j], pivot) > 0)
                    --j;
                if (i <= j)
                    m_items.swapItemsAt(i++, j--);
            }
            if (low < j)
                QuickSort(low, j, compare);
            low = i;
        }
    }

    QList<Item> m_items;
};

} // namespace qor
