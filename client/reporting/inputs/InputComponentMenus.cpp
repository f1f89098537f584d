/*
 * Fills the context menu of a designer component according to its variant type and runs the
 * dialogs behind the items. Building the menu only reads the layout; changes come later from the
 * handlers, as one SetProperty for a toggle or a mask and as a ReplaceLayout with an edited copy
 * for the tab order and the check box settings. Handlers that need the component keep its ItemRef,
 * not a pointer into the layout. They hold the document by reference, so it must outlive the menu.
 */
#include "InputComponentMenus.h"

#include "ChkDlg.h"
#include "DesignerDocument.h"
#include "MaskEditorDialog.h"
#include "ZVTabOrder.h"

#include <QMenu>

namespace qor {

namespace {

void AddToggle(QMenu& menu, DesignerDocument& document, const ItemRef& component, const QString& caption, const QString& property,
               bool value)
{
    QAction* action = menu.addAction(caption);
    action->setCheckable(true);
    action->setChecked(value);
    // The signal triggered comes from choosing the item, not from setChecked, so showing the
    // current value writes nothing. The document is the context object, which ends the connection
    // when the document goes.
    QObject::connect(action, &QAction::triggered, &document,
                     [&document, component, property](bool checked) { document.SetProperty(component, property, checked); });
}

void AddDialogItem(QMenu& menu, const QString& caption, std::function<void()> open)
{
    QObject::connect(menu.addAction(caption), &QAction::triggered, &menu, std::move(open));
}

void AddCheckBoxItems(QMenu& menu, DesignerDocument& document, const ItemRef& component, const CheckBox& box, QWidget* owner)
{
    if (!box.IsDataBound())
        AddToggle(menu, document, component, QStringLiteral("Checked"), QStringLiteral("checked"), box.checked);
    AddToggle(menu, document, component, QStringLiteral("Shift With Parent"), QStringLiteral("shiftWithParent"),
              box.shiftWithParent);
    AddToggle(menu, document, component, QStringLiteral("Transparent"), QStringLiteral("transparent"), box.transparent);
    // A data-bound box has no place in the tab order (see TakesTabPosition), so its last item
    // opens the settings instead.
    if (box.IsDataBound())
        AddDialogItem(menu, QStringLiteral("Settings..."),
                      [&document, component, owner] { EditCheckBoxSettings(document, component, owner); });
    else
        AddDialogItem(menu, QStringLiteral("Tab order..."), [&document, owner] { EditTabOrder(document, owner); });
}

void AddInputItems(QMenu& menu, DesignerDocument& document, const ItemRef& component, const Input& input, QWidget* owner)
{
    AddDialogItem(menu, QStringLiteral("Tab order..."), [&document, owner] { EditTabOrder(document, owner); });
    if (input.kind == InputKind::Edit)
        AddDialogItem(menu, QStringLiteral("Edit mask..."),
                      [&document, component, owner] { EditInputMask(document, component, owner); });
}

} // namespace

void InputComponentMenus::AddItems(QMenu& menu, DesignerDocument& document, const ItemRef& component, QWidget* dialogOwner)
{
    const Component& item = ComponentAt(document.GetLayout(), component);
    if (const auto* box = std::get_if<CheckBox>(&item))
        AddCheckBoxItems(menu, document, component, *box, dialogOwner);
    else if (const auto* input = std::get_if<Input>(&item))
        AddInputItems(menu, document, component, *input, dialogOwner);
}

void EditTabOrder(DesignerDocument& document, QWidget* owner)
{
    TZVTabOrder dialog(TabOrderEntries(document.GetLayout()), owner);
    // A click selects the component at once, while the dialog is still open, and Cancel does not
    // take that back.
    QObject::connect(&dialog, &TZVTabOrder::componentClicked, &document,
                     [&document](const ItemRef& component) { document.Select(component); });
    // The orders are not compared first, because even an untouched list can change tags: a new box
    // with tag 0 gets its position as tag.
    if (dialog.exec() == QDialog::Accepted)
        document.ReplaceLayout(WithTabOrder(document.GetLayout(), dialog.Order()), QStringLiteral("Tab order"));
}

void EditInputMask(DesignerDocument& document, const ItemRef& edit, QWidget* owner)
{
    const auto& input = std::get<Input>(ComponentAt(document.GetLayout(), edit));
    MaskEditorDialog dialog(input.mask, owner);
    // A mask left as it was is not written, so OK alone makes no change.
    if (dialog.exec() == QDialog::Accepted && dialog.Mask() != input.mask)
        document.SetProperty(edit, QStringLiteral("mask"), dialog.Mask());
}

void EditCheckBoxSettings(DesignerDocument& document, const ItemRef& box, QWidget* owner)
{
    const auto& current = std::get<CheckBox>(ComponentAt(document.GetLayout(), box));
    const CheckBoxSettings before{current.style, current.booleanTrue, current.booleanFalse};
    TfrmChkDlg dialog(owner);
    dialog.SetSettings(before);
    if (dialog.exec() != QDialog::Accepted || dialog.Settings() == before)
        return;
    const CheckBoxSettings after = dialog.Settings();
    // The three fields are edited in a copy and handed over together, so one undo brings all of
    // them back.
    Layout changed = document.GetLayout();
    auto& edited = std::get<CheckBox>(ComponentAt(changed, box));
    edited.style = after.style;
    edited.booleanTrue = after.booleanTrue;
    edited.booleanFalse = after.booleanFalse;
    document.ReplaceLayout(std::move(changed), QStringLiteral("Checkbox Settings"));
}

bool RegisterInputComponentMenus()
{
    // Static, because the installed pointer is used after this call has returned.
    static InputComponentMenus menus;
    return InstallDesignerComponentMenu(&menus) == nullptr;
}

} // namespace qor
