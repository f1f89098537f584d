#pragma once

#include <QList>
#include <QString>

class QListWidget;

namespace qor {

// A check list of templates: each item's text is the template's name, its data the template id.
void AddTemplateCheckItem(QListWidget& list, const QString& name, int groupId, bool checked);
// The ids of the checked items in list order.
QList<int> CheckedTemplateIds(const QListWidget& list);

} // namespace qor
