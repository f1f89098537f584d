#include "UserNodes.h"

#include "NewUserWizard.h"

#include "AddWinUser.h"
#include "AdminUserClasses.h"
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

QAction* NewAction(QObject* owner, const char* name, const QString& caption, const QString& hint)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(hint);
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

} // namespace

TZVUserModule::TZVUserModule()
    : ActionNewUser(NewAction(this, "ActionNewUser", QStringLiteral("New user"), QStringLiteral("Create new user-account"))),
      NewWindowsUser(NewAction(this, "NewWindowsUser", QStringLiteral("New Windows user"), QString())),
      ActionAddUser(NewAction(this, "ActionAddUser", QStringLiteral("Add user"), QStringLiteral("Add user"))),
      ActionRemoveUser(NewAction(this, "ActionRemoveUser", QStringLiteral("&Delete"), QString())),
      PopupMenuAllUsers(NewMenu("PopupMenuAllUsers", ActionNewUser)),
      PopupMenuInItem(NewMenu("PopupMenuInItem", ActionAddUser)),
      PopupMenuUserRows(NewMenu("PopupMenuUserRows", ActionRemoveUser))
{
    PopupMenuAllUsers->addAction(NewWindowsUser);
}

TZVUserModule::~TZVUserModule() = default;

TZVUserRootItem::TZVUserRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_module(std::make_unique<TZVUserModule>())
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
        StartView(*this, control);
    };
    QObject::connect(m_module->ActionNewUser, &QAction::triggered, [this] { ActionNewUserExecute(); });
    QObject::connect(m_module->NewWindowsUser, &QAction::triggered, [this] { NewWindowsUserExecute(); });
    QAction* wizard = NewAction(m_module.get(), "Wizard1", QStringLiteral("New user Wizard"), QString());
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

TZVUserRootInItem::TZVUserRootInItem(TScopeItems& collection, const QString& text)
    : TZVScopeItem(collection), m_module(std::make_unique<TZVUserModule>())
{
    SetText(text);
    SetImageIndex(kUserImage);
    SetOpenImageIndex(kUserImage);
    ContextMenu = m_module->PopupMenuInItem.get();
    Columns = {{QStringLiteral("Name"), 150}, {QStringLiteral("Init"), 40}, {QStringLiteral("Username"), 150},
               {QStringLiteral("Title"), 150}};
    OnResultProperties = [this](TResultItem& row) { EditUserItem(row); };
    ResultItemsContextMenu = m_module->PopupMenuUserRows.get();
    QObject::connect(m_module->ActionAddUser, &QAction::triggered, [this] { AddUsers(); });
    QObject::connect(m_module->ActionRemoveUser, &QAction::triggered, [this] {
        const TMenuTag tag = MenuTagOf(m_module->ActionRemoveUser);
        if (tag.rows.size() == 1 && ConfirmRemoveUser(*tag.rows.first()))
            Refresh();
    });
}

TZVUserRootInItem::~TZVUserRootInItem() = default;

void TZVUserRootInItem::Populate()
{
    FillUserItems(*GetLinkedUsers());
}

void TZVUserRootInItem::FillUserItems(DataSet& users)
{
    for (users.First(); !users.Eof(); users.Next()) {
        auto& row = ResultItems().Add<TZVUserResultItem>();
        row.UserID = users.FieldByName(kUserID).AsInteger();
        row.SetText(users.FieldByName(kName).AsString());
        row.SetSubItems({users.FieldByName(kInitial).AsString(), users.FieldByName(kUserName).AsString(),
                         users.FieldByName(kTitle).AsString()});
        row.Active = users.FieldByName(kActive).AsBoolean();
        row.SetImageIndex(row.Active ? kUserImage : kInactiveUserImage);
    }
}

TRemoteFacade TZVUserRootInItem::Users() const
{
    return CoAdminUser::CreateRemote(GetServerName());
}

void TZVUserRootInItem::AddUsers()
{
    try {
        const std::unique_ptr<DataSet> linked = GetLinkedUsers();
        QList<PickedUser> users;
        for (linked->First(); !linked->Eof(); linked->Next())
            users << PickedUser{linked->FieldByName(kName).AsString(), linked->FieldByName(kUserID).AsInteger()};
        if (SelectUsers(GetSessionTicket(), GetServerName(), users, PickerUnitID(), true))
            for (const PickedUser& user : users)
                AddUser(user.userId);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    Refresh();
}

void TZVUserRootInItem::EditUserItem(TResultItem& row)
{
    int userId = static_cast<TZVUserResultItem&>(row).UserID;
    if (EditUser(userId, GetSessionTicket(), GetServerName()))
        Refresh();
}

bool TZVUserRootInItem::ConfirmRemoveUser(TResultItem& row)
{
    if (ShowMessageDlg(QStringLiteral("Do you want to remove user: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    try {
        RemoveUser(static_cast<TZVUserResultItem&>(row));
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

void TZVUserRootInUnitItem::RemoveUser(const TZVUserResultItem& row)
{
    Users().Call(GetSessionTicket(), AdminUserFacade::RemoveUnitUser, row.UserID, OwnerID);
}

std::unique_ptr<DataSet> TZVUserRootInUnitItem::GetLinkedUsers()
{
    return Users().Call(GetSessionTicket(), AdminUserFacade::GetUnitUsers, OwnerID);
}

void TZVUserRootInUnitItem::AddUser(int userId)
{
    Users().Call(GetSessionTicket(), AdminUserFacade::AddUnitUser, userId, OwnerID);
}

void TZVUserRootInUnitAdmin::RemoveUser(const TZVUserResultItem& row)
{
    Users().Call(GetSessionTicket(), AdminUserFacade::RemoveUnitAdmin, row.UserID, OwnerID);
}

std::unique_ptr<DataSet> TZVUserRootInUnitAdmin::GetLinkedUsers()
{
    return Users().Call(GetSessionTicket(), AdminUserFacade::GetUnitAdmins, OwnerID);
}

void TZVUserRootInUnitAdmin::AddUser(int userId)
{
    Users().Call(GetSessionTicket(), AdminUserFacade::AddUnitAdmin, userId, OwnerID);
}

} // namespace qor
