#include "PrescriptionModuleMenus.h"

#include <QAction>
#include <QMenu>

namespace qor {

void AddPrescriptionMenus(QMenu& create, QMenu& visa, const TPrescriptionMenuActions& actions, const QString& newItemName,
                          const QString& menuName)
{
    QAction* newItem = create.addAction(actions.newItem.icon(), actions.newItem.text());
    newItem->setObjectName(newItemName);
    QObject::connect(newItem, &QAction::triggered, &actions.newItem, &QAction::trigger);
    QMenu* submenu = visa.addMenu(actions.menuTitle.icon(), actions.menuTitle.text());
    submenu->setObjectName(menuName);
    submenu->menuAction()->setObjectName(menuName);
    for (auto [action, name] : {std::pair{&actions.overview, "Overview1"}, std::pair{&actions.graph, "Graph1"}}) {
        QAction* item = submenu->addAction(action->icon(), action->text());
        item->setObjectName(QString::fromLatin1(name));
        QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    }
}

} // namespace qor
