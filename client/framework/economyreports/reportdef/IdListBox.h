#pragma once

#include <QList>
#include <QListWidget>
#include <QString>

namespace qor {

// A list box whose every entry carries an integer id.
void AddIdEntry(QListWidget& list, const QString& text, int id);
int EntryId(const QListWidgetItem& entry);
// The ids of the entries, in list order.
QList<int> EntryIds(const QListWidget& list);
bool HoldsId(const QListWidget& list, int id);
// Moves the focused entry of from, with its id, to the end of to; from then focuses and selects
// the entry before it (the first when it was the first) while it has entries. The moved entry,
// nullptr when none was focused.
QListWidgetItem* MoveFocusedEntry(QListWidget& from, QListWidget& to);

} // namespace qor
