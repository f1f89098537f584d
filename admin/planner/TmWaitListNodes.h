#pragma once

#include "QorAdminUtils.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// The planner's context menus, one set for the whole console; nodes borrow them.
class TZVTmModule : public QObject {
    Q_OBJECT

public:
    static TZVTmModule& Instance();

    std::unique_ptr<QMenu> pmTmWaitList;
    QAction* miNewWaitList = nullptr;

private:
    TZVTmModule();
    ~TZVTmModule() override;
};

// The waiting-list dialog on the stored list; true when OK saved it. Failures are shown (false).
bool EditWaitList(int waitListId, const QString& serverName, const QString& ticket);

// "Waitinglist" below the server node: one node per waiting list of the server.
class TZVTmWaitListRootItem : public TZVScopeItem {
public:
    explicit TZVTmWaitListRootItem(TScopeItems& collection);

    void Populate() override;
    // The dialog on a new list; OK saves it and refreshes the node. Failures are shown.
    void NewWaitList();
};

// One waiting list: edited by its properties, deleted after a confirmation.
class TZVTmWaitListScopeItem : public TZVScopeItem {
public:
    TZVTmWaitListScopeItem(TScopeItems& collection, int waitListId, const QString& name);

    int TmWaitListID() const { return m_waitListId; }
    void Populate() override;

private:
    void Edit();
    // True when the list was deleted; failures are shown.
    bool Delete();

    int m_waitListId;
};

} // namespace qor
