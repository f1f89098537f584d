#pragma once

class QAction;
class QMenu;
class QString;

namespace qor {

// Appends to menu an entry with a text of its own (access key included) that runs action, shows
// the action's short cut and follows its enabled, visible and checked state. The short cut stays
// the action's, so it is not taken twice.
QAction* AddActionEntry(QMenu& menu, const QString& text, QAction& action);

} // namespace qor
