#pragma once

#include "DataSet.h"
#include "FacadeOp.h"
#include "QorAdminUtils.h"
#include "ZVAddItems.h"

#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// One kind of relation node: the members of one kind linked to an owner (a unit, a casebook
// type, an access level), how a member row shows, and how members are picked, linked,
// unlinked and edited.
struct TAdminLinkKind {
    QString text;
    QList<TResultColumn> columns;
    int image = 0;
    QString addCommand;                            // "Add unit"
    QString addName = QStringLiteral("ActionAdd"); // the command's object name
    int addImage = -1;                             // of the add command, none below 0
    QString removeQuestion;                        // "Do you want to remove unit %1 ?"
    // The rows' menu command that removes a row's link after the question; none when empty.
    QString removeCommand;
    QString keyField; // of the linked rows
    std::function<FacadeDataSet(const TZVScopeItem& node, int ownerId)> linked;
    std::function<bool(const TZVScopeItem& node, int ownerId, TNamedIds& chosen)> select;
    std::function<void(const TZVScopeItem& node, int ownerId, int id)> add;
    std::function<void(const TZVScopeItem& node, int ownerId, int id)> remove;
    // The row's properties (none when empty); true when something was saved.
    std::function<bool(const TZVScopeItem& node, int ownerId, int id)> edit;
    // The row's text, further columns and image from its linked row.
    std::function<void(TResultItem& row, DataSet& linked)> describe;
};

// The commands of a relation node: "Add ...", and the rows' remove when the kind has one.
class TZVLinkModule : public QObject {
    Q_OBJECT

public:
    explicit TZVLinkModule(const TAdminLinkKind& kind);
    ~TZVLinkModule() override;

    QAction* ActionAdd = nullptr;
    std::unique_ptr<QMenu> PopupMenuInItem;
    QAction* ActionRemove = nullptr;
    std::unique_ptr<QMenu> PopupMenuRows;
};

// A member row of a relation node.
class TZVLinkResultItem : public TZVResultItem {
public:
    TZVLinkResultItem(TResultItems& collection, int id) : TZVResultItem(collection), m_id(id) {}
    int MemberID() const { return m_id; }

private:
    int m_id;
};

// A relation node: its rows are the members linked to the owner; deleting a row removes its link
// (through the rows' menu command when the kind has one).
class TZVLinkRootItem : public TZVScopeItem {
public:
    TZVLinkRootItem(TScopeItems& collection, const TAdminLinkKind& kind, int ownerId);
    ~TZVLinkRootItem() override;

    int OwnerID() const { return m_ownerId; }
    TZVLinkModule& Module() const { return *m_module; }
    void Populate() override;
    // "Add ...": the members not linked yet offered in the picker, the chosen linked in order and
    // the node refreshed; a failure is shown, the links made before it stay.
    void AddLinks();
    // Removes the row's link after a question; true when it was removed. A failure is shown.
    bool RemoveLink(TResultItem& row);
    // Properties of a row: its dialog; the node is refreshed when it saved.
    void EditLink(TResultItem& row);

private:
    const TAdminLinkKind& m_kind;
    int m_ownerId;
    std::unique_ptr<TZVLinkModule> m_module;
};

} // namespace qor
