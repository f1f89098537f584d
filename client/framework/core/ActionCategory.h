#pragma once

#include "ModuleCommands.h"

#include <QString>

class QAction;

namespace qor {

// The category a module's action is filed under in the short-cut lists.
enum class TActionCategory { None, New, OverView, SendTo };

// New for an action that runs mcNew, OverView for any other command.
TActionCategory CommandCategory(TModuleCommand kind);

// "catNew", "catOverView", "catSendTo"; empty for None.
QString ActionCategoryName(TActionCategory category);

// The action's category, kept in its "Category" property; empty without one. None leaves the
// action as it is.
QString ActionCategory(const QAction& action);
void SetActionCategory(QAction& action, TActionCategory category);
// The categories of actions outside the modules (the main window's, the Tools entries' commands).
void SetActionCategory(QAction& action, const QString& category);

} // namespace qor
