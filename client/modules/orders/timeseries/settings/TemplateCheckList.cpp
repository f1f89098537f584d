/*
 * Fills a check list with templates and reads the checked ones back, carrying each id in the
 * item's user data.
 */
#include "TemplateCheckList.h"

#include <QListWidget>

namespace qor {

void AddTemplateCheckItem(QListWidget& list, const QString& name, int groupId, bool checked)
{
    // Given the list as parent, the item is appended to it and owned by it.
    auto* item = new QListWidgetItem(name, &list);
    item->setData(Qt::UserRole, groupId);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QList<int> CheckedTemplateIds(const QListWidget& list)
{
    QList<int> ids;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->checkState() == Qt::Checked)
            ids << list.item(row)->data(Qt::UserRole).toInt();
    return ids;
}

} // namespace qor
