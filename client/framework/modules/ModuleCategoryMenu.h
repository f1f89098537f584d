#pragma once

class QMenu;

namespace qor {

// Menu categories (foundation/ui/MenuCategories.h numbers them) that modules move their menu
// items into.
inline constexpr int kMenuCategoryPatientAdministration = 1;
inline constexpr int kMenuCategoryOther = 2;
inline constexpr int kMenuCategoryTracking = 4;
inline constexpr int kMenuCategoryCommunication = 5;

// The category submenu of a module's new-item or overview menu ("NewPatAdm", "OvTracking"),
// which MoveMenuItemToCategory moves the menu's items into, made on first use: titled as the
// navigator group of the category, its group index ten times the menu's and the category, by
// which the main menu bar's merge files it. nullptr for a menu of another group or a category
// outside 1-6.
QMenu* ModuleCategorySubmenu(QMenu& moduleMenu, int category);

} // namespace qor
