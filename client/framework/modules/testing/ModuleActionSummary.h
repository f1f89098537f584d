#pragma once

#include "ActionCategory.h"
#include "ZVActionManager.h"

#include <QAction>
#include <QStringList>

namespace qor::test {

// What the short-cut lists and tool bars take of each action of the manager, in order:
// "name category tool tip" (category empty for none).
inline QStringList ActionSummaries(const TZVActionManager& actions)
{
    QStringList summaries;
    for (const QAction* action : actions.Actions())
        summaries << action->objectName() + u' ' + ActionCategory(*action) + u' ' + action->toolTip();
    return summaries;
}

} // namespace qor::test
