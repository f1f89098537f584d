/*
 * Finds or creates the submenu of a category in a module menu. The object name, made of the menu
 * group's prefix and the category's name, is the key, so a repeated call returns the submenu of
 * the first one.
 */
#include "ModuleCategoryMenu.h"

#include "MenuCategories.h"
#include "ZVTreeNavigator.h"
#include "ZVdaModule.h"

#include <QMenu>

namespace qor {

namespace {

// The navigator group of categories 1-6, whose caption the category submenus take.
constexpr int kCategoryNavigatorGroups[] = {ngPatientAdministration, ngOther, ngOverviews, ngTracking, ngCommunication, ngLinks};

QString CategoryPrefix(int menuGroup)
{
    switch (menuGroup) {
    case kMenuGroupCreate:
        return QStringLiteral("New");
    case kMenuGroupView:
        return QStringLiteral("Ov");
    default:
        return {};
    }
}

} // namespace

QMenu* ModuleCategorySubmenu(QMenu& moduleMenu, int category)
{
    const int menuGroup = moduleMenu.menuAction()->property(kMenuGroupIndexProperty).toInt();
    const QString prefix = CategoryPrefix(menuGroup);
    const QString categoryName = MenuCategoryName(category);
    // This check comes before the caption array is indexed with category - 1, so a category
    // without a name does not get that far.
    if (prefix.isEmpty() || categoryName.isEmpty())
        return nullptr;
    const QString name = prefix + categoryName;
    for (QAction* entry : moduleMenu.actions()) {
        if (entry->menu() && entry->menu()->objectName() == name)
            return entry->menu();
    }
    QMenu* submenu = moduleMenu.addMenu(TZVCustomTreeNavigator::GroupCaption(kCategoryNavigatorGroups[category - 1]));
    submenu->setObjectName(name);
    submenu->menuAction()->setObjectName(name);
    // Group and category share one number: group 2 with category 3 gives 23.
    submenu->menuAction()->setProperty(kMenuGroupIndexProperty, menuGroup * 10 + category);
    return submenu;
}

} // namespace qor
