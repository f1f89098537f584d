/*
 * Builds a menu entry that mirrors an existing action and triggers it when clicked. The entry
 * copies the action's state at once and again on each change, so callers only have to update the
 * action.
 */
#include "MenuEntry.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

QString EntryText(const QString& text, const QAction& action)
{
    if (action.shortcut().isEmpty())
        return text;
    // Qt menus show text after a tab in the shortcut column; the entry gets no shortcut of its
    // own, so the key stays with the action.
    return text + QLatin1Char('\t') + action.shortcut().toString(QKeySequence::NativeText);
}

} // namespace

QAction* AddActionEntry(QMenu& menu, const QString& text, QAction& action)
{
    QAction* entry = menu.addAction(EntryText(text, action));
    const auto follow = [entry, &action] {
        entry->setEnabled(action.isEnabled());
        entry->setVisible(action.isVisible());
        entry->setCheckable(action.isCheckable());
        entry->setChecked(action.isChecked());
    };
    follow();
    // With the entry as context, the connection ends when the entry is deleted.
    QObject::connect(&action, &QAction::changed, entry, follow);
    QObject::connect(entry, &QAction::triggered, &action, &QAction::trigger);
    // A checkable entry checks itself when clicked; the action's state is the one shown.
    QObject::connect(&action, &QAction::triggered, entry, follow);
    return entry;
}

} // namespace qor
