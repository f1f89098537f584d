#include "UserNodes.h"

#include "NewUserWizard.h"

#include "ActionImage.h"
#include "AddWinUser.h"
#include "AdminUserClasses.h"
#include "AdminImages.h"
#include "AdminUserFacade.h"
#include "DataSetField.h"
#include "EditUser.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "SelectUsers.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

using namespace AdminUserFacade::Fields;

constexpr int kUserImage = 4;
constexpr int kInactiveUserImage = 8;
constexpr int kLoggedInImage = 9;

QAction* NewAction(QObject* owner, const char* name, const QString& caption, const QString& hint, int image)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    if (image >= 0)
        SetActionImageIndex(*action, image);
    return action;
}

std::unique_ptr<QMenu> NewMenu(const char* name, QAction* action)
{
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QLatin1String(name));
    menu->addAction(action);
    return menu;
}

// Binds a view to the node's session: no border, then its start; a failure is shown and passes on.
void StartView(const TZVScopeItem& node, IAdminViewControl& control)
{
    try {
        control.SetAxBorderStyle(0);
        control.InitForm(node.GetSessionTicket(), node.GetServerName());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        throw;
    }
}

TRemoteFacade Users(const TZVScopeItem& node)
{
    return CoAdminUser::CreateRemote(node.GetServerName());
}

} // namespace

TAdminLinkKind UserLinkKind(const QString& text, bool pickerOfOwner, TUserLinks linked, TUserLinkChange add,
                            TUserLinkChange remove)
{
    return {
        .text = text,
        .columns = {{QStringLiteral("Name"), 150},
                    {QStringLiteral("Init"), 40},
                    {QStringLiteral("Username"), 150},
                    {QStringLiteral("Title"), 150}},
        .image = kUserImage,
        .addCommand = QStringLiteral("Add user"),
        .addImage = kImageNew,
        .removeQuestion = QStringLiteral("Do you want to remove user: %1 ?"),
        .removeCommand = QStringLiteral("&Delete"),
        .keyField = kUserID,
        .linked = std::move(linked),
        .select =
            [pickerOfOwner](const TZVScopeItem& node, int ownerId, TNamedIds& chosen) {
                QList<PickedUser> users;
                for (const TNamedId& member : chosen)
                    users << PickedUser{member.name, member.id};
                if (!SelectUsers(node.GetSessionTicket(), node.GetServerName(), users, pickerOfOwner ? ownerId : 0, true))
                    return false;
                chosen.clear();
                for (const PickedUser& user : users)
                    chosen.append({user.name, user.userId});
                return true;
            },
        .add = std::move(add),
        .remove = std::move(remove),
        .edit = [](const TZVScopeItem& node, int,
                   int userId) { return EditUser(userId, node.GetSessionTicket(), node.GetServerName()); },
        .describe =
            [](TResultItem& row, DataSet& users) {
                row.SetText(users.FieldByName(kName).AsString());
                row.SetSubItems({users.FieldByName(kInitial).AsString(), users.FieldByName(kUserName).AsString(),
                                 users.FieldByName(kTitle).AsString()});
                row.SetImageIndex(users.FieldByName(kActive).AsBoolean() ? kUserImage : kInactiveUserImage);
            },
    };
}

namespace {

using TUnitMembers = FacadeOp<FacadeDataSet(int unitId)>;
using TUnitMemberLink = FacadeOp<void(int userId, int unitId)>;

// A user relation node of a unit: its users read, linked and unlinked by those operations; the
// picker is fixed to the owner unit when pickerOfOwner.
TAdminLinkKind UnitUsersKind(const QString& text, bool pickerOfOwner, const TUnitMembers& linked, const TUnitMemberLink& add,
                             const TUnitMemberLink& remove)
{
    return UserLinkKind(
        text, pickerOfOwner,
        [&linked](const TZVScopeItem& node, int unitId) { return Users(node).Call(node.GetSessionTicket(), linked, unitId); },
        [&add](const TZVScopeItem& node, int unitId, int userId) {
            Users(node).Call(node.GetSessionTicket(), add, userId, unitId);
        },
        [&remove](const TZVScopeItem& node, int unitId, int userId) {
            Users(node).Call(node.GetSessionTicket(), remove, userId, unitId);
        });
}

const TAdminLinkKind& UsersOfUnit()
{
    static const TAdminLinkKind kind = UnitUsersKind(QStringLiteral("Users"), false, AdminUserFacade::GetUnitUsers,
                                                     AdminUserFacade::AddUnitUser, AdminUserFacade::RemoveUnitUser);
    return kind;
}

const TAdminLinkKind& AdminsOfUnit()
{
    static const TAdminLinkKind kind = UnitUsersKind(QStringLiteral("Administrators"), true, AdminUserFacade::GetUnitAdmins,
                                                     AdminUserFacade::AddUnitAdmin, AdminUserFacade::RemoveUnitAdmin);
    return kind;
}

const TAdminLinkKind& UsersOfAccessLevel()
{
    static const TAdminLinkKind kind = UserLinkKind(
        QStringLiteral("Users"), false,
        [](const TZVScopeItem& node, int levelId) {
            return Users(node).Call(node.GetSessionTicket(), AdminUserFacade::GetAccessLevelUsers, levelId);
        },
        [](const TZVScopeItem& node, int levelId, int userId) {
            Users(node).Call(node.GetSessionTicket(), AdminUserFacade::AddAccessLevelUser, levelId, userId);
        },
        [](const TZVScopeItem& node, int levelId, int userId) {
            Users(node).Call(node.GetSessionTicket(), AdminUserFacade::RemoveAccessLevelUser, levelId, userId);
        });
    return kind;
}

} // namespace

TZVUserModule::TZVUserModule()
    : ActionNewUser(
          NewAction(this, "ActionNewUser", QStringLiteral("New user"), QStringLiteral("Create new user-account"), kImageNew)),
      NewWindowsUser(NewAction(this, "NewWindowsUser", QStringLiteral("New Windows user"), QString(), kUserImage)),
      PopupMenuAllUsers(NewMenu("PopupMenuAllUsers", ActionNewUser))
{
    PopupMenuAllUsers->addAction(NewWindowsUser);
}

TZVUserModule::~TZVUserModule() = default;

TZVUserRootItem::TZVUserRootItem(TScopeItems& collection) : TZVScopeItem(collection), m_module(std::make_unique<TZVUserModule>())
{
    SetText(QStringLiteral("Users"));
    SetImageIndex(kUserImage);
    SetOpenImageIndex(kUserImage);
    ViewTypeObject = QString::fromLatin1(kZVUserListClassId);
    ContextMenu = m_module->PopupMenuAllUsers.get();
    OnInitOCX = [this](IAdminViewControl& control) {
        auto* userList = dynamic_cast<IZVUserList*>(&control);
        if (!userList) {
            const Exception failure(QStringLiteral("The view is not the user list"));
            ShowFailure(failure);
            throw failure;
        }
        m_userList = userList;
        userList->SetModuleIDList(GetModuleList());
        StartView(*this, control);
    };
    QObject::connect(m_module->ActionNewUser, &QAction::triggered, [this] { ActionNewUserExecute(); });
    QObject::connect(m_module->NewWindowsUser, &QAction::triggered, [this] { NewWindowsUserExecute(); });
    QAction* wizard = NewAction(m_module.get(), "Wizard1", QStringLiteral("New user Wizard"), QString(), -1);
    m_module->PopupMenuAllUsers->addAction(wizard);
    QObject::connect(wizard, &QAction::triggered, [this] {
        int userId = 0;
        if (RunNewUserWizard(userId, GetSessionTicket(), GetServerName()))
            AddToView(userId);
    });
}

TZVUserRootItem::~TZVUserRootItem() = default;

void TZVUserRootItem::ActionNewUserExecute()
{
    int userId = 0;
    if (EditUser(userId, GetSessionTicket(), GetServerName()))
        AddToView(userId);
}

void TZVUserRootItem::NewWindowsUserExecute()
{
    try {
        TZVAddWinUser dialog;
        dialog.SetMultiSelect(true);
        dialog.SetSession(GetSessionTicket(), GetServerName());
        dialog.LoadUsers();
        if (dialog.exec() == QDialog::Accepted) {
            const TRemoteFacade users = CoAdminUser::CreateRemote(GetServerName());
            for (const int index : dialog.SelectedIndexes()) {
                FacadeDataSet user = users.Call(GetSessionTicket(), AdminUserFacade::GetNewUser);
                user->Append();
                user->FieldByName(kSystemAdmin).SetAsBoolean(false);
                user->FieldByName(kActive).SetAsBoolean(true);
                user->FieldByName(kWinUser).SetAsBoolean(true);
                user->FieldByName(kName).SetAsString(dialog.GetFullName(index));
                user->FieldByName(kUserName).SetAsString(dialog.GetAccountName(index));
                if (!dialog.GetTitle(index).isEmpty())
                    user->FieldByName(kTitle).SetAsString(dialog.GetTitle(index));
                if (!dialog.GetInitials(index).isEmpty())
                    user->FieldByName(kInitial).SetAsString(dialog.GetInitials(index));
                user->Post();
                AddToView(users.Call(GetSessionTicket(), AdminUserFacade::SaveUser, *user));
            }
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    Refresh();
}

void TZVUserRootItem::AddToView(int userId)
{
    if (m_userList)
        m_userList->AddNewUser(userId);
}

TZVUserRootLoginItem::TZVUserRootLoginItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(QStringLiteral("Currently logged in users"));
    SetImageIndex(kLoggedInImage);
    SetOpenImageIndex(kLoggedInImage);
    ViewTypeObject = QString::fromLatin1(kZVUserLoggedInXClassId);
    OnInitOCX = [this](IAdminViewControl& control) { StartView(*this, control); };
}

TZVUserRootInUnitItem::TZVUserRootInUnitItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, UsersOfUnit(), unitId)
{
}

TZVUserRootInAcc::TZVUserRootInAcc(TScopeItems& collection, int accessLevelId)
    : TZVLinkRootItem(collection, UsersOfAccessLevel(), accessLevelId)
{
}

TZVUserRootInUnitAdmin::TZVUserRootInUnitAdmin(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, AdminsOfUnit(), unitId)
{
}

} // namespace qor
