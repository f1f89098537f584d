/*
 * Keeps the items in one vector whose order is the display order, and finds them by linear search
 * on the id. The fixed id is stored apart from the items, so it outlives Clear and is consulted
 * again by Add, CheckExactly and SetChecked.
 */
#include "CheckItemList.h"

#include <algorithm>

namespace qor {

void TZVCheckItemList::SetFixedItem(const QString& name, int id)
{
    m_fixedId = id;
    const int index = IndexOf(id);
    if (index >= 0)
        m_items.erase(m_items.begin() + index);
    m_items.insert(m_items.begin(), TZVCheckItem{name, id, true});
}

bool TZVCheckItemList::Add(const QString& name, int id)
{
    if (IndexOf(id) >= 0)
        return false;
    // An unset m_fixedId equals no id, so without a fixed item everything is appended unchecked.
    if (m_fixedId == id)
        m_items.insert(m_items.begin(), TZVCheckItem{name, id, true});
    else
        m_items.push_back(TZVCheckItem{name, id, false});
    return true;
}

void TZVCheckItemList::Clear()
{
    m_items.clear();
}

void TZVCheckItemList::CheckExactly(const QList<int>& ids)
{
    for (TZVCheckItem& item : m_items)
        item.checked = item.id == m_fixedId || ids.contains(item.id);
    std::stable_sort(m_items.begin(), m_items.end(), [this](const TZVCheckItem& left, const TZVCheckItem& right) {
        const bool leftFixed = left.id == m_fixedId;
        const bool rightFixed = right.id == m_fixedId;
        if (leftFixed != rightFixed)
            return leftFixed;
        // Names that differ only in case compare equal here, and the stable sort keeps their
        // previous order.
        return left.name.compare(right.name, Qt::CaseInsensitive) < 0;
    });
}

void TZVCheckItemList::SetChecked(int index, bool checked)
{
    m_items.at(size_t(index)).checked = checked || IsFixed(index);
}

bool TZVCheckItemList::Differs(const QList<int>& ids) const
{
    QList<int> checked = CheckedIds();
    QList<int> given = ids;
    std::sort(checked.begin(), checked.end());
    std::sort(given.begin(), given.end());
    // Duplicates count: {3, 3} differs from a checked {3}. A listed fixed item counts as well, so
    // with 5 fixed and 7 checked, {7} differs from {5, 7}.
    return checked != given;
}

QList<int> TZVCheckItemList::CheckedIds() const
{
    QList<int> ids;
    for (const TZVCheckItem& item : m_items) {
        if (item.checked)
            ids.append(item.id);
    }
    return ids;
}

int TZVCheckItemList::IndexOf(int id) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [id](const TZVCheckItem& item) { return item.id == id; });
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

} // namespace qor
