#pragma once

#include <QString>

class QMenu;

namespace qor {

// Menu categories (foundation/ui/MenuCategories.h numbers them) that modules move their menu
// items into.
inline constexpr int kMenuCategoryPatientAdministration = 1;
inline constexpr int kMenuCategoryOther = 2;
inline constexpr int kMenuCategoryTracking = 4;
inline constexpr int kMenuCategoryCommunication = 5;

// The main menu's submenu of the category ("mnuCategory" and its number), made with the title on
// first use.
QMenu& CategoryMenu(QMenu& mainMenu, int category, const QString& title);

} // namespace qor
