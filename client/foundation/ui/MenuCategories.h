#pragma once

#include <QString>

class QAction;

namespace qor {

// Categories: 1 PatAdm, 2 Other, 3 OverView, 4 Tracking, 5 Communication, 6 Links.
// "PatAdm", "Other", "OverView", "Tracking", "Communication", "Links"; empty for other numbers.
QString MenuCategoryName(int category);

// Moves a module's menu item out of its parent menu into that menu's submenu of the category:
// the submenu whose object name ends with the category name ("NewPatAdm", "OvPatAdm").
// Nothing happens when the item already sits in a category submenu, the category is not 1-6,
// or the parent menu has no such submenu. True when the item was moved.
bool MoveMenuItemToCategory(QAction* item, int category);

} // namespace qor
