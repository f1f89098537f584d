#include "ComputerModule.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminRegistry.h"
#include "CodeNumberTypeNodes.h"
#include "FacadeErrors.h"
#include "LogRootItems.h"
#include "MessageDialogs.h"
#include "ServerRootNodes.h"
#include "SessionFacade.h"
#include "SnapinData.h"
#include "SystemInfo.h"
#include "SystemSettingRootItems.h"
#include "ZVLogin.h"
#include "ZVNewPassword.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

const QString kClientType = QStringLiteral("QorAdmin");

constexpr int kWrongUserOrPassword = 25;
constexpr int kMustChangePassword = 192;
constexpr int kPasswordExpired = 193;
constexpr int kAdministrativeRightsRequired = 197;

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVComputerItem", text);
}

} // namespace

TZVComputerModule::TZVComputerModule(QObject* owner) : QObject(owner), PopupMenu(std::make_unique<QMenu>())
{
    ActionLogin = new QAction(tr("Log in"), this);
    ActionLogin->setObjectName(QStringLiteral("ActionLogin"));
    ActionLogin->setToolTip(tr("Log in"));
    PopupMenu->addAction(ActionLogin);
}

TZVComputerModule::~TZVComputerModule() = default;

QString ConsoleVersion()
{
    const QStringList parts = GetExeVersion().split(QLatin1Char('.'));
    return parts.size() >= 2 ? parts.at(0) + QLatin1Char('.') + parts.at(1) : QStringLiteral("0.0");
}

TZVComputerItem::TZVComputerItem(TScopeItems& collection, const QString& computerName)
    : TZVScopeItem(collection, TreeStop::Computer), m_module(std::make_unique<TZVComputerModule>())
{
    SetServerName(computerName);
    SetText(computerName);
    SetImageIndex(kImageServer);
    SetOpenImageIndex(kImageServer);
    Columns = {{Translated("Name"), 150}};
    ContextMenu = m_module->PopupMenu.get();
    SetHasChildren(true);
    QObject::connect(m_module->ActionLogin, &QAction::triggered, m_module.get(), [this] { LoginCommand(); });
    OnScopeDelete = [this] { return DeleteComputer(); };
}

TZVComputerItem::~TZVComputerItem()
{
    EndSession();
}

void TZVComputerItem::EndSession() const
{
    const QString ticket = GetSessionTicket();
    if (ticket.isEmpty())
        return;
    try {
        CoSessionFacade::CreateRemote(GetServerName()).Call(ticket, SessionFacade::Logout);
    } catch (const std::exception&) {
        // The session ends on the server by itself.
    }
}

void TZVComputerItem::Populate()
{
    if (GetSessionTicket().isEmpty())
        Login();
    if (GetSessionTicket().isEmpty() || ScopeItems().Count() > 0)
        return;
    try {
        CreateAdministrationNodes();
    } catch (const std::exception& failure) {
        DeleteChildren();
        ShowFailure(failure);
    }
}

void TZVComputerItem::CreateAdministrationNodes()
{
    CreateServerRootNodes(ScopeItems());
}

bool TZVComputerItem::Login()
{
    TZVLogin login(Snapin().MainWindow());
    if (login.exec() != QDialog::Accepted)
        return false;
    const QString userName = login.UserName();
    const QString password = login.Password();
    const TLoginOutcome outcome = LogInWith(userName, password, login.SingleSignOn());
    if (outcome != TLoginOutcome::MustChangePassword)
        return outcome == TLoginOutcome::LoggedIn;
    TZVNewPassword newPassword(Snapin().MainWindow());
    if (newPassword.exec() != QDialog::Accepted)
        return false;
    CoSessionFacade::CreateRemote(GetServerName())
        .Call(QString(), SessionFacade::ChangePassword, userName, password, newPassword.NewPassword());
    return LogInWith(userName, newPassword.NewPassword()) == TLoginOutcome::LoggedIn;
}

TLoginOutcome TZVComputerItem::LogInWith(const QString& userName, const QString& password, bool singleSignOn)
{
    const TRemoteFacade session = CoSessionFacade::CreateRemote(GetServerName());
    EndSession();
    try {
        const LoginResult login =
            singleSignOn ? session.Call(QString(), SessionFacade::LoginAsProcessAccount, kClientType, ConsoleVersion())
                         : session.Call(QString(), SessionFacade::Login, userName, password, kClientType,
                                        ConsoleVersion(), std::nullopt);
        SetSessionTicket(login.Ticket);
        SetText(QStringLiteral("%1 (%2)").arg(GetServerName(), singleSignOn ? login.LoginName : userName));
        return TLoginOutcome::LoggedIn;
    } catch (const EOleException& error) {
        switch (FacadeErrorNumber(error.ErrorCode())) {
        case kWrongUserOrPassword:
            ShowMessageDlg(Translated("Wrong Username/Password"), MsgDlgType::mtCustom, mbOK);
            return TLoginOutcome::Refused;
        case kMustChangePassword:
        case kPasswordExpired:
            return TLoginOutcome::MustChangePassword;
        case kAdministrativeRightsRequired:
            ShowMessageDlg(Translated("Administrative rights required"), MsgDlgType::mtCustom, mbOK);
            return TLoginOutcome::Refused;
        default:
            throw;
        }
    }
}

void TZVComputerItem::LoginCommand()
{
    try {
        Login();
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

bool TZVComputerItem::DeleteComputer()
{
    RemoveRegisteredComputer(GetServerName());
    return true;
}

TZVLogRootItem::TZVLogRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Logs and Tracking"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    CreateLogNodes();
    SetHasChildren(true);
}

void TZVLogRootItem::Populate()
{
    if (ScopeItems().Count() == 0)
        CreateLogNodes();
}

void TZVLogRootItem::CreateLogNodes()
{
    ScopeItems().Add<TZVErrorRootItem>();
    ScopeItems().Add<TZVJALogRootItem>();
    ScopeItems().Add<TZVSessionLogRootItem>();
    ScopeItems().Add<TZVAdminEventRootItem>();
}

// The settings nodes of the other areas join here at their places: Orvex, Gantu, Qor Message
// types, CPS, eBooking settings, Laboratories, Prescription (SV), Prescription (DK), Economy (DK),
// Codenumber types, Radiology labs, Document settings, Password policy, Frameset settings,
// Currency exchange rate.
TZVSettingsRootItem::TZVSettingsRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Settings"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    CreateSettingsNodes();
    SetHasChildren(true);
}

void TZVSettingsRootItem::Populate()
{
    if (ScopeItems().Count() == 0)
        CreateSettingsNodes();
}

void TZVSettingsRootItem::CreateSettingsNodes()
{
    ScopeItems().Add<TCodeNumberTypeRootItem>();
    ScopeItems().Add<TSystemSettingDocumentRootItem>();
    ScopeItems().Add<TSystemSettingFramesetRootItem>();
}

} // namespace qor
