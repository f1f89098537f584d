#pragma once

#include "QorAdminUtils.h"

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace qor {

class TZVTmWaitListRootItem;
class TZVTmWaitListScopeItem;

// The children the placing node gives each waiting list (its access levels and units).
using TWaitListChildren = std::function<void(TZVTmWaitListScopeItem& list)>;

// The context menu of a waiting-list root, living as long as its node (menus are widgets and go
// before the application does).
class TZVTmModule : public QObject {
    Q_OBJECT

public:
    explicit TZVTmModule(TZVTmWaitListRootItem& node);
    ~TZVTmModule() override;

    std::unique_ptr<QMenu> pmTmWaitList;
    QAction* miNewWaitList = nullptr;
};

// The waiting-list dialog on the stored list; true when OK saved it. Failures are shown (false).
bool EditWaitList(int waitListId, const QString& serverName, const QString& ticket);

// "Waitinglist" below the server node: one node per waiting list of the server.
class TZVTmWaitListRootItem : public TZVScopeItem {
public:
    explicit TZVTmWaitListRootItem(TScopeItems& collection, TWaitListChildren children = {});
    ~TZVTmWaitListRootItem() override;

    void Populate() override;
    // The dialog on a new list; OK saves it and refreshes the node. Failures are shown.
    void NewWaitList();

private:
    std::unique_ptr<TZVTmModule> m_module;
    TWaitListChildren m_children;
};

// One waiting list: edited by its properties, deleted after a confirmation.
class TZVTmWaitListScopeItem : public TZVScopeItem {
public:
    TZVTmWaitListScopeItem(TScopeItems& collection, int waitListId, const QString& name, const TWaitListChildren& children = {});

    int TmWaitListID() const { return m_waitListId; }
    void Populate() override;

private:
    void Edit();
    // True when the list was deleted; failures are shown.
    bool Delete();

    int m_waitListId;
    TWaitListChildren m_children;
};

} // namespace qor
