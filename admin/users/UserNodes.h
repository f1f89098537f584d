#pragma once

#include "AdminViewControl.h"
#include "DataSet.h"
#include "AdminFacades.h"
#include "QorAdminUtils.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// The user list view of the result pane (the views plug-in makes it by class id).
class IZVUserList : public IAdminViewControl {
public:
    // Reads the user and adds it as a row; nothing for an unknown user.
    virtual void AddNewUser(int userId) = 0;
};

inline constexpr auto kZVUserListClassId = "{D4D7E97C-583D-4958-B9B2-E20D22C7D509}";
inline constexpr auto kZVUserLoggedInXClassId = "{3CC1167A-19E4-43A5-BCC8-3F0E1DD08D4F}";

// The commands of the user nodes; every "Users" node and user relation node has its own, which
// acts on that node.
class TZVUserModule : public QObject {
public:
    TZVUserModule();
    ~TZVUserModule() override;

    QAction* ActionNewUser;
    QAction* NewWindowsUser;
    QAction* ActionAddUser;
    // Delete of a relation node's row (the snap-in layer has no row Delete verb).
    QAction* ActionRemoveUser;
    std::unique_ptr<QMenu> PopupMenuAllUsers; // "Users"
    std::unique_ptr<QMenu> PopupMenuInItem;   // the relation nodes
    std::unique_ptr<QMenu> PopupMenuUserRows; // the relation nodes' rows
};

// "Users" below a server node: the user list view; creates users.
class TZVUserRootItem : public TZVScopeItem {
public:
    explicit TZVUserRootItem(TScopeItems& collection);
    ~TZVUserRootItem() override;

    // The content is the view.
    void Populate() override {}

    // "New user": the user dialog for a new user; the view gets the saved one.
    void ActionNewUserExecute();
    // "New Windows user": one user per picked computer account; the view gets each.
    void NewWindowsUserExecute();
    // The view once the console made it; nullptr before.
    IZVUserList* UserList() const { return m_userList; }

private:
    void AddToView(int userId);

    std::unique_ptr<TZVUserModule> m_module;
    IZVUserList* m_userList = nullptr;
};

// "Currently logged in users" below a server node: the logged-in users view.
class TZVUserRootLoginItem : public TZVScopeItem {
public:
    explicit TZVUserRootLoginItem(TScopeItems& collection);

    void Populate() override {}
};

// A row of a user relation node.
class TZVUserResultItem : public TZVResultItem {
public:
    using TZVResultItem::TZVResultItem;

    int UserID = 0;
    bool Active = true;
};

// The users linked to an owner (a unit, an access level, ...): lists them, unlinks one after a
// question and links users picked in "Select user". Members give the owner's operations.
class TZVUserRootInItem : public TZVScopeItem {
public:
    explicit TZVUserRootInItem(TScopeItems& collection, const QString& text = QStringLiteral("Users"));
    ~TZVUserRootInItem() override;

    // The linked users as rows.
    void Populate() override;

    // The owner, set by the node that creates this one before it is expanded.
    int OwnerID = 0;

    // "Add user": the picker without the linked users; each picked one is linked; refreshed.
    void AddUsers();
    // Properties of a row: the user dialog; refreshed when saved.
    void EditUserItem(TResultItem& row);
    // The question "Do you want to remove user: %s ?"; Yes unlinks. True when the user was
    // unlinked; the row's Delete then refreshes the node.
    bool ConfirmRemoveUser(TResultItem& row);

protected:
    virtual void RemoveUser(const TZVUserResultItem& row) = 0;
    virtual std::unique_ptr<DataSet> GetLinkedUsers() = 0;
    virtual void AddUser(int userId) = 0;
    // The unit the picker is fixed to; 0 for all units.
    virtual int PickerUnitID() const { return 0; }

    void FillUserItems(DataSet& users);
    // A users facade object on the node's server.
    TRemoteFacade Users() const;

private:
    std::unique_ptr<TZVUserModule> m_module;
};

// "Users" of a unit.
class TZVUserRootInUnitItem : public TZVUserRootInItem {
public:
    explicit TZVUserRootInUnitItem(TScopeItems& collection) : TZVUserRootInItem(collection) {}

protected:
    void RemoveUser(const TZVUserResultItem& row) override;
    std::unique_ptr<DataSet> GetLinkedUsers() override;
    void AddUser(int userId) override;
};

// "Administrators" of a unit; the picker offers only the unit's users.
class TZVUserRootInUnitAdmin : public TZVUserRootInItem {
public:
    explicit TZVUserRootInUnitAdmin(TScopeItems& collection)
        : TZVUserRootInItem(collection, QStringLiteral("Administrators"))
    {
    }

protected:
    void RemoveUser(const TZVUserResultItem& row) override;
    std::unique_ptr<DataSet> GetLinkedUsers() override;
    void AddUser(int userId) override;
    int PickerUnitID() const override { return OwnerID; }
};

} // namespace qor
