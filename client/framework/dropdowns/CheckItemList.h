#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace qor {

struct TZVCheckItem {
    QString name;
    int id = 0;
    bool checked = false;
};

// The (name, id) items of a drop-down check list. Ids are unique. The fixed item, once set, is
// listed first and always checked whenever it is listed.
class TZVCheckItemList {
public:
    // Lists the item first (renaming it when its id is listed already) and keeps it checked.
    void SetFixedItem(const QString& name, int id);
    // Appends the item, or puts it first when it is the fixed one; false when the id is listed.
    bool Add(const QString& name, int id);
    // Removes every item; the fixed item stays designated and goes first when added again.
    void Clear();

    // Checks exactly the given ids (and the fixed item), then sorts the items by name without
    // regard to case, the fixed item first.
    void CheckExactly(const QList<int>& ids);
    // The fixed item cannot be unchecked.
    void SetChecked(int index, bool checked);
    // The checked ids differ from ids in count or members.
    bool Differs(const QList<int>& ids) const;
    // In list order.
    QList<int> CheckedIds() const;

    bool IsFixed(int index) const { return m_fixedId && m_items.at(size_t(index)).id == *m_fixedId; }
    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    const TZVCheckItem& At(int index) const { return m_items.at(size_t(index)); }

private:
    int IndexOf(int id) const;

    std::vector<TZVCheckItem> m_items;
    std::optional<int> m_fixedId;
};

} // namespace qor
