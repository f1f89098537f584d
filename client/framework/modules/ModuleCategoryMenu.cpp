#include "ModuleCategoryMenu.h"

#include <QMenu>

namespace qor {

QMenu& CategoryMenu(QMenu& mainMenu, int category, const QString& title)
{
    const QString name = QStringLiteral("mnuCategory%1").arg(category);
    if (auto* existing = mainMenu.findChild<QMenu*>(name, Qt::FindDirectChildrenOnly))
        return *existing;
    QMenu* menu = mainMenu.addMenu(title);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return *menu;
}

} // namespace qor
