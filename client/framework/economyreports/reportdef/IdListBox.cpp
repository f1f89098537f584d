/*
 * Keeps an integer id in the user-role data of each entry, so the id travels with an entry that
 * moves between lists.
 */
#include "IdListBox.h"

namespace qor {

void AddIdEntry(QListWidget& list, const QString& text, int id)
{
    auto* entry = new QListWidgetItem(text);
    entry->setData(Qt::UserRole, id);
    list.addItem(entry);
}

int EntryId(const QListWidgetItem& entry)
{
    return entry.data(Qt::UserRole).toInt();
}

QList<int> EntryIds(const QListWidget& list)
{
    QList<int> ids;
    for (int i = 0; i < list.count(); ++i)
        ids.append(EntryId(*list.item(i)));
    return ids;
}

bool HoldsId(const QListWidget& list, int id)
{
    return EntryIds(list).contains(id);
}

QListWidgetItem* MoveFocusedEntry(QListWidget& from, QListWidget& to)
{
    const int row = from.currentRow();
    if (row < 0)
        return nullptr;
    // takeItem gives up the list's ownership of the entry; addItem hands it to the other list.
    QListWidgetItem* moved = from.takeItem(row);
    to.addItem(moved);
    if (from.count() > 0) {
        from.setFocus();
        // Leaving row 3 focuses row 2; leaving row 0 focuses the new row 0.
        const int next = row > 0 ? row - 1 : 0;
        from.setCurrentRow(next);
        from.item(next)->setSelected(true);
    }
    return moved;
}

} // namespace qor
