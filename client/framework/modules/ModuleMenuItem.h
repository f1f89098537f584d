#pragma once

#include <QAction>
#include <QIcon>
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

// A submenu of a module's menu; the submenu and its item in the parent are both named name.
inline QMenu* AddModuleSubmenu(QMenu& parent, const QString& name, const QString& title, const QIcon& icon = {})
{
    QMenu* menu = parent.addMenu(icon, title);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// A submenu of a module's menu, it and its entry named name, that merges into the container's
// menu of the group index (kMenuGroupIndexProperty).
QMenu& AddModuleGroupMenu(QMenu& menu, const QString& name, const QString& caption, int groupIndex);

} // namespace qor
