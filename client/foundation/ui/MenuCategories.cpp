/*
 * Moves a menu action from the menu that holds it into one of that menu's category submenus, found
 * by the ending of its object name. All checks come before the move, so a refused item stays where
 * it was.
 */
#include "MenuCategories.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>

namespace qor {

namespace {

const std::array<QString, 6> kCategoryNames = {
    QStringLiteral("PatAdm"),   QStringLiteral("Other"),         QStringLiteral("OverView"),
    QStringLiteral("Tracking"), QStringLiteral("Communication"), QStringLiteral("Links"),
};

bool IsCategoryMenu(const QMenu* menu)
{
    return std::any_of(kCategoryNames.begin(), kCategoryNames.end(),
                       [menu](const QString& name) { return menu->objectName().endsWith(name, Qt::CaseInsensitive); });
}

// An action can sit on several widgets, tool bars among them; the first one that is a menu counts
// as the parent.
QMenu* ParentMenu(const QAction* item)
{
    const QList<QObject*> holders = item->associatedObjects();
    for (QObject* holder : holders) {
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return menu;
    }
    return nullptr;
}

QMenu* CategorySubmenu(const QMenu* parent, const QString& categoryName)
{
    const QList<QAction*> entries = parent->actions();
    for (QAction* entry : entries) {
        QMenu* submenu = entry->menu();
        if (submenu && submenu->objectName().endsWith(categoryName, Qt::CaseInsensitive))
            return submenu;
    }
    return nullptr;
}

} // namespace

QString MenuCategoryName(int category)
{
    if (category < 1 || category > int(kCategoryNames.size()))
        return QString();
    // Categories count from 1 and the array from 0: category 4 reads index 3, "Tracking".
    return kCategoryNames[category - 1];
}

bool MoveMenuItemToCategory(QAction* item, int category)
{
    const QString categoryName = MenuCategoryName(category);
    QMenu* parent = item ? ParentMenu(item) : nullptr;
    // An item already below a category submenu stays there, so a repeated call changes nothing.
    if (categoryName.isEmpty() || !parent || IsCategoryMenu(parent))
        return false;
    QMenu* submenu = CategorySubmenu(parent, categoryName);
    if (!submenu)
        return false;
    parent->removeAction(item);
    submenu->addAction(item);
    return true;
}

} // namespace qor
