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

} // namespace qor
