#pragma once

#include "AdminLinkNodes.h"
#include "AdminViewControl.h"
#include "DataSet.h"
#include "AdminFacades.h"
#include "QorAdminUtils.h"
#include "UserListControl.h"

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace qor {

inline constexpr auto kZVUserListClassId = "{D4D7E97C-583D-4958-B9B2-E20D22C7D509}";
inline constexpr auto kZVUserLoggedInXClassId = "{3CC1167A-19E4-43A5-BCC8-3F0E1DD08D4F}";

// The commands of a "Users" node; every one has its own, which acts on that node.
class TZVUserModule : public QObject {
public:
    TZVUserModule();
    ~TZVUserModule() override;

    QAction* ActionNewUser;
    QAction* NewWindowsUser;
    std::unique_ptr<QMenu> PopupMenuAllUsers;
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

using TUserLinks = std::function<FacadeDataSet(const TZVScopeItem& node, int ownerId)>;
using TUserLinkChange = std::function<void(const TZVScopeItem& node, int ownerId, int userId)>;

// A relation node of users: its rows read by linked, "Add user" through the user picker (fixed to
// the owner unit when pickerOfOwner), "&Delete" on its rows, a user's properties in its dialog.
TAdminLinkKind UserLinkKind(const QString& text, bool pickerOfOwner, TUserLinks linked, TUserLinkChange add,
                            TUserLinkChange remove);

// "Users" below an access level: the users it grants, "Add user" on its menu and "&Delete" on its
// rows'.
class TZVUserRootInAcc : public TZVLinkRootItem {
public:
    TZVUserRootInAcc(TScopeItems& collection, int accessLevelId);
};

// "Users" of a unit: the users linked to it, "Add user" on its menu and "&Delete" on its rows'.
class TZVUserRootInUnitItem : public TZVLinkRootItem {
public:
    TZVUserRootInUnitItem(TScopeItems& collection, int unitId);
};

// "Administrators" of a unit; the picker offers only the unit's users.
class TZVUserRootInUnitAdmin : public TZVLinkRootItem {
public:
    TZVUserRootInUnitAdmin(TScopeItems& collection, int unitId);
};

} // namespace qor
