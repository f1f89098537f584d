#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

namespace qor {

// An item of a module's menu, named name, with the action's icon and caption, that triggers it.
inline QAction* AddModuleMenuItem(QMenu& menu, const QString& name, QAction* action)
{
    QAction* item = menu.addAction(action->icon(), action->text());
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    return item;
}

} // namespace qor
