#pragma once

#include <QString>

class QAction;
class QMenu;

namespace qor {

// The menu items of a prescription module of either edition: under "Create" the new item named
// newItemName, under "Visa" the submenu of the menu title named menuName with "Overview1" and
// "Graph1"; each item triggers its action.
struct TPrescriptionMenuActions {
    QAction& newItem;
    QAction& menuTitle;
    QAction& overview;
    QAction& graph;
};
void AddPrescriptionMenus(QMenu& create, QMenu& visa, const TPrescriptionMenuActions& actions, const QString& newItemName,
                          const QString& menuName);

} // namespace qor
