#pragma once

#include "AdminFormX.h"
#include "UserListControl.h"

#include <QList>
#include <QStringList>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

// One user as the list keeps it.
struct TZVUserRec {
    int UserID = 0;
    QString Name;
    QString Title;
    QString Initial;
    bool Active = true;
    QString UserName;
};

// "Users": a tree of the server's users with, below each, the user's units, access levels and the
// users who may see the user's private planner; memberships and access are added and removed
// there, users, units and access levels edited in their dialogs.
class TZVUserList : public TZVAdminFormX, public IZVUserList {
    Q_OBJECT
public:
    // The kinds of node.
    enum TNodeKind { nkUser, nkUnits, nkAccessLevels, nkPlannerAccess, nkUnit, nkAccessLevel, nkPlannerUser };
    // The columns; those without a caption are hidden.
    enum TColumn { ColName, ColInit, ColUserName, ColUserID, ColTitle, ColType, ColUnitID, ColAccID, ColTmAccessUserID };
    // The pictures of the nodes.
    enum TPicture { picUser, picUnit, picAccessLevel, picInactiveUser };
    // The planner's module id: its folder is shown when the module id list is empty or holds it.
    static constexpr int kPlannerModuleId = 116;

    explicit TZVUserList(QWidget* parent);

    // The users are read once per server: nothing to do.
    void DoRefresh() override {}
    // The user read again joins the cache and the tree, whatever the filter; nothing for no row.
    void AddNewUser(int userId) override;
    void SetModuleIDList(const QString& commaText) override;

    // Reads every user into the cache and shows them all.
    void LoadUsers();
    // "Update": the cached users that pass "Hide inactive users" and the name field.
    void ApplyFilter();

    // The commands on the focused node.
    void AddToFolder();
    void RemoveItem();
    void DeleteUser();
    void ShowProperties();

    // The actions of the node kind's menu, in menu order.
    QList<QAction*> MenuOf(int kind) const;
    // The popup menu refilled for the focused node.
    QMenu& PrepareMenu();

    QTreeWidget& Tree() const { return *m_tree; }
    QCheckBox& HideInactive() const { return *m_hideInactive; }
    QLineEdit& NameFilter() const { return *m_name; }
    const QList<TZVUserRec>& Users() const { return m_users; }

protected:
    void StartOnServer() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* NewAction(const QString& caption, const char* name, void (TZVUserList::*command)());
    QTreeWidgetItem* AddUserNode(const TZVUserRec& user);
    void FillUserNode(QTreeWidgetItem& node, const TZVUserRec& user) const;
    QTreeWidgetItem* AddChild(QTreeWidgetItem& parent, int kind, const QString& name, int picture) const;
    // Builds the children of a node before it opens.
    void Expand(QTreeWidgetItem& node);
    void AddFolders(QTreeWidgetItem& user);
    void LoadFolder(QTreeWidgetItem& folder);
    // The user read again into the cache and his node; then his planner-access nodes.
    void RefreshUser(int userId, QTreeWidgetItem* node);
    void RenameNodes(int kind, int idColumn, int id, const QString& name);
    void RunDefault(QTreeWidgetItem& node);
    bool ShowsPlannerAccess() const;
    // The first root node of the user; nullptr for none.
    QTreeWidgetItem* RootNodeOf(int userId) const;
    QList<QTreeWidgetItem*> AllNodes() const;

    QTreeWidget* m_tree;
    QCheckBox* m_hideInactive;
    QLineEdit* m_name;
    QWidget* m_panel;
    TZVPanelSeparator* m_separator;
    QMenu* m_menu;
    QAction* m_properties;
    QAction* m_delete;
    QAction* m_addUnit;
    QAction* m_addAccessLevel;
    QAction* m_addUser;
    QAction* m_remove;
    QAction* m_itemProperties;
    QList<TZVUserRec> m_users;
    QStringList m_moduleIds;
};

} // namespace qor
