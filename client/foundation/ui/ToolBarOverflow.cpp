/*
 * Refills the menu under a tool bar's extension arrow with the tool buttons that are not on
 * screen. The setup function marks the arrow so that one bar is hooked only once, then connects to
 * the menu's aboutToShow signal, so each opening rebuilds the entries from the buttons' state at
 * that moment. An event filter owned by the arrow keeps it enabled.
 */
#include "ToolBarOverflow.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

namespace qor {

namespace {

constexpr char kOverflowListedProperty[] = "qorOverflowListed";

QToolButton* ExtensionButton(QToolBar& toolBar)
{
    return toolBar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
}

void AddOverflowEntry(QMenu& menu, QToolButton& button)
{
    QAction* entry = menu.addAction(button.icon(), button.text());
    entry->setEnabled(button.isEnabled());
    if (button.isCheckable()) {
        entry->setCheckable(true);
        entry->setChecked(button.isChecked());
    }
    // The entry borrows the button's menu without owning it. It opens that submenu, so no click is
    // forwarded.
    if (QMenu* own = button.menu()) {
        entry->setMenu(own);
        return;
    }
    QObject::connect(entry, &QAction::triggered, &button, [target = QPointer<QToolButton>(&button)] {
        if (target)
            target->click();
    });
}

void FillOverflowMenu(QToolBar& toolBar, QMenu& menu)
{
    // Clearing deletes the entries the menu created itself; actions owned elsewhere are only taken
    // out.
    menu.clear();
    bool separatorPending = false;
    for (QAction* item : toolBar.actions()) {
        if (!item->isVisible())
            continue;
        if (item->isSeparator()) {
            // A separator is only remembered here and added before the next listed button, so none
            // leads, trails or doubles.
            separatorPending = !menu.isEmpty();
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(toolBar.widgetForAction(item));
        if (!button || button->isVisible())
            continue;
        if (separatorPending)
            menu.addSeparator();
        separatorPending = false;
        // A button made from the action shares the action itself; other buttons get an entry
        // copied from their present state.
        if (button->defaultAction() == item)
            menu.addAction(item);
        else
            AddOverflowEntry(menu, *button);
    }
}

// The tool bar disables its arrow whenever its own menu would hold only placed widgets; the menu
// filled here lists them, so the arrow is enabled again (a disabled bar still disables it).
class OverflowArrowKeeper : public QObject {
public:
    explicit OverflowArrowKeeper(QToolButton& arrow) : QObject(&arrow) { arrow.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* arrow = static_cast<QToolButton*>(watched);
        // WA_ForceDisabled marks an arrow disabled directly, not through its parent. Enabling
        // clears it, so the nested event does not recurse.
        if (event->type() == QEvent::EnabledChange && arrow->testAttribute(Qt::WA_ForceDisabled))
            arrow->setEnabled(true);
        return false;
    }
};

} // namespace

void ListHiddenToolButtonsOnOverflow(QToolBar& toolBar)
{
    QToolButton* arrow = ExtensionButton(toolBar);
    QMenu* menu = arrow ? arrow->menu() : nullptr;
    if (!menu || arrow->property(kOverflowListedProperty).toBool())
        return;
    arrow->setProperty(kOverflowListedProperty, true);
    new OverflowArrowKeeper(*arrow);
    arrow->setEnabled(true);
    QObject::connect(menu, &QMenu::aboutToShow, &toolBar, [&toolBar, menu] { FillOverflowMenu(toolBar, *menu); });
}

} // namespace qor
