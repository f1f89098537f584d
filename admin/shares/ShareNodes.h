#pragma once

#include "QorAdminUtils.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace qor {

class DataSet;
class TZVShareRootItem;

// The "New shared module" command of the shares root.
class TZVShareModule : public QObject {
    Q_OBJECT

public:
    explicit TZVShareModule(TZVShareRootItem& node);
    ~TZVShareModule() override;

    QAction* ActionNewShare = nullptr;
    std::unique_ptr<QMenu> PopupMenu;

private:
    void ActionNewShareExecute();

    TZVShareRootItem& m_node;
};

// "Shared modules": the server's shares, one node each.
class TZVShareRootItem : public TZVScopeItem {
public:
    explicit TZVShareRootItem(TScopeItems& collection);
    ~TZVShareRootItem() override;

    void Populate() override;
    // The node of each share row.
    void AddShares(DataSet& shares);

private:
    std::unique_ptr<TZVShareModule> m_module;
};

// One share: its name, its module and the casebook types linked to it.
class TZVShareScopeItem : public TZVScopeItem {
public:
    TZVShareScopeItem(TScopeItems& collection, int shareId);

    int ShareID() const { return m_shareId; }
    void Populate() override;

private:
    void Properties();
    bool Delete();

    int m_shareId;
};

} // namespace qor
