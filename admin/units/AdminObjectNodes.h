#pragma once

#include "DataSet.h"
#include "DialogService.h"
#include "FacadeOp.h"
#include "QorAdminUtils.h"

#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace qor {

class TZVObjectScopeItem;

// One kind of object the console lists below a server node (units, casebook types, access
// levels): its root node, how its nodes show, and the object dialog and delete of the kind.
struct TAdminObjectKind {
    QString rootText;
    QList<TResultColumn> rootColumns;
    int image = 0;
    QString newCommand;     // "New unit"
    QString newHint;        // "Create new unit"
    int newImage = -1;      // of the new command, none below 0
    QString keyField;       // "UnitID"
    QString deleteQuestion; // "Do you want to delete unit %1 ?"
    QString inUseMessage;   // with the node's text for %1
    int inUseCode = 0;
    MsgDlgType inUseType = MsgDlgType::mtCustom;
    std::function<FacadeDataSet(const TZVScopeItem& node)> readAll;
    std::function<FacadeDataSet(const TZVScopeItem& node, int id)> readOne;
    std::function<bool(int& id, const TZVScopeItem& node, bool isNew)> edit;
    std::function<void(const TZVScopeItem& node, int id)> remove;
    // The node's text, columns and images from its row.
    std::function<void(TZVObjectScopeItem& node, DataSet& row)> describe;
    // The node's children; a kind without them shows its nodes not expandable.
    std::function<void(TZVObjectScopeItem& node)> populate = {};
};

// The commands of a root node: "New ...".
class TZVObjectRootModule : public QObject {
    Q_OBJECT

public:
    explicit TZVObjectRootModule(const TAdminObjectKind& kind);
    ~TZVObjectRootModule() override;

    QAction* ActionNew = nullptr;
    std::unique_ptr<QMenu> PopupMenu;
};

// The root of a kind: one node per object, "New ..." on its menu.
class TZVObjectRootItem : public TZVScopeItem {
public:
    TZVObjectRootItem(TScopeItems& collection, const TAdminObjectKind& kind);
    ~TZVObjectRootItem() override;

    void Populate() override;
    // "New ...": the object dialog for a new object; its node is added when it was saved.
    void NewObject();
    TZVObjectRootModule& Module() const { return *m_module; }

private:
    void AddNodes(DataSet& rows);

    // The root's own copy, which its nodes refer to.
    const TAdminObjectKind m_kind;
    std::unique_ptr<TZVObjectRootModule> m_module;
};

// The node of one object: its dialog as properties, delete after a question.
class TZVObjectScopeItem : public TZVScopeItem {
public:
    TZVObjectScopeItem(TScopeItems& collection, const TAdminObjectKind& kind, int id);

    int ObjectID() const { return m_id; }
    void Populate() override;
    // Properties: the dialog; the root is refreshed when it saved.
    void EditObject();
    // Delete: true when the object was deleted; in use and other server errors are shown.
    bool DeleteObject();

private:
    const TAdminObjectKind& m_kind;
    int m_id;
};

} // namespace qor
