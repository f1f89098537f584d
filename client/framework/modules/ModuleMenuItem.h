#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

namespace qor {

// An item of a module's menu, named name, with the action's icon and caption, that triggers it
// and is shown while the action is visible.
inline QAction* AddModuleMenuItem(QMenu& menu, const QString& name, QAction* action)
{
    QAction* item = menu.addAction(action->icon(), action->text());
    item->setObjectName(name);
    item->setVisible(action->isVisible());
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    QObject::connect(action, &QAction::visibleChanged, item, [item, action] { item->setVisible(action->isVisible()); });
    return item;
}

} // namespace qor
