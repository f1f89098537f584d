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

private:
    QList<QAction*> m_actions;
};

} // namespace qor
