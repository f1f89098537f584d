/*
 * Creates and finds a module's actions by objectName and joins them with those of the linked
 * lists. FindAction and ActionsInContext search only this manager's own actions; ActionsWithLinked
 * alone reaches the linked ones, so a name may occur again in a linked list.
 */
#include "ZVActionManager.h"

#include "ActionNames.h"
#include "Error.h"

#include <QAction>

#include <algorithm>

namespace qor {

TZVActionManager::TZVActionManager(QObject* parent) : QObject(parent) {}

QAction* TZVActionManager::AddAction(const QString& name, const QString& caption)
{
    if (name.isEmpty())
        throw Exception(QStringLiteral("An action needs a name"));
    if (FindAction(name))
        throw Exception(QStringLiteral("Action %1 is already in the list").arg(name));
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    m_actions.append(action);
    return action;
}

QAction* TZVActionManager::FindAction(const QString& name) const
{
    // Compares the current objectName, exactly and with case, so renaming an action after
    // AddAction changes what is found and what counts as a duplicate.
    const auto found = std::find_if(m_actions.cbegin(), m_actions.cend(),
                                    [&](const QAction* action) { return action->objectName() == name; });
    return found == m_actions.cend() ? nullptr : *found;
}

QList<QAction*> TZVActionManager::ActionsWithLinked() const
{
    QList<QAction*> actions;
    for (const TZVActionManager* list : ActionLists())
        actions += list->Actions();
    return actions;
}

QList<QAction*> TZVActionManager::ActionsInContext(unsigned bit) const
{
    QList<QAction*> inContext;
    for (QAction* action : m_actions)
        if (ActionHasContext(action->objectName(), bit))
            inContext.append(action);
    return inContext;
}

} // namespace qor
