#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;

namespace qor {

// A module's named actions, in the order they were added. Names of the form "act" + two
// upper-case hexadecimal digits + text carry the action's context flags (ActionNames.h).
class TZVActionManager : public QObject {
    Q_OBJECT

public:
    explicit TZVActionManager(QObject* parent = nullptr);

    // A new action owned by the manager, its objectName the name. qor::Exception for an empty name
    // or one already in the list.
    QAction* AddAction(const QString& name, const QString& caption);

    const QList<QAction*>& Actions() const { return m_actions; }
    // nullptr when no action has that name.
    QAction* FindAction(const QString& name) const;
    // The actions whose name flags hold the context bit (ActionHasContext), in list order.
    QList<QAction*> ActionsInContext(unsigned bit) const;

    // Further lists whose actions belong to this manager's (such as actions several modules
    // share), in the order linked; each must outlive the manager.
    void LinkActionList(const TZVActionManager& list) { m_linked.append(&list); }
    const QList<const TZVActionManager*>& LinkedActionLists() const { return m_linked; }
    // This manager, then its linked lists: every list whose actions are the module's.
    QList<const TZVActionManager*> ActionLists() const { return QList<const TZVActionManager*>{this} + m_linked; }
    // The actions of ActionLists, list by list.
    QList<QAction*> ActionsWithLinked() const;

private:
    QList<QAction*> m_actions;
    QList<const TZVActionManager*> m_linked;
};

} // namespace qor
