#pragma once

#include "DesignerItems.h"
#include "InstalledService.h"

class QMenu;
class QWidget;

namespace qor {

class DesignerDocument;

// Fills the right-click menu of a component on the design page; a component kind it has no
// items for leaves the menu empty, and the page then shows none.
class DesignerComponentMenu {
public:
    virtual ~DesignerComponentMenu() = default;
    virtual void AddItems(QMenu& menu, DesignerDocument& document, const ItemRef& component, QWidget* dialogOwner) = 0;
};

// The installed menu; nullptr when none is.
inline DesignerComponentMenu* InstalledDesignerComponentMenu()
{
    return InstalledService<DesignerComponentMenu>::Get();
}
// Installs a menu for the process and returns the one it replaces. The caller keeps ownership.
inline DesignerComponentMenu* InstallDesignerComponentMenu(DesignerComponentMenu* menu)
{
    return InstalledService<DesignerComponentMenu>::Install(menu);
}

} // namespace qor
