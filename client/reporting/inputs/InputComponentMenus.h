#pragma once

#include "DesignerComponentMenu.h"

namespace qor {

// The designer's right-click menus of the fill-in fields and check boxes: "Checked" and the
// "Shift With Parent" and "Transparent" toggles on check boxes, "Settings..." on data-bound
// boxes, "Tab order..." on fill-in fields and plain boxes, "Edit mask..." on edits.
class InputComponentMenus final : public DesignerComponentMenu {
public:
    void AddItems(QMenu& menu, DesignerDocument& document, const ItemRef& component, QWidget* dialogOwner) override;
};

// The dialogs behind the menu items; each changes the layout only on OK, as one undo step.
void EditTabOrder(DesignerDocument& document, QWidget* owner);
void EditInputMask(DesignerDocument& document, const ItemRef& edit, QWidget* owner);
void EditCheckBoxSettings(DesignerDocument& document, const ItemRef& box, QWidget* owner);

// Installs the menus for the designer of this process; true the first time.
bool RegisterInputComponentMenus();

} // namespace qor
