/*
 * Runs a server's node in the console tree, from login to the nodes below it. Populate asks for a
 * login when there is no session ticket, LogInWith stores the ticket and the server's module list,
 * and only then are the administration nodes created, since some of them depend on the modules.
 * The "Log in" command takes the same path through Login. The grouping nodes for logs and settings
 * get a function that makes their children, and call it on construction and again when they are
 * found empty.
 */
#include "ComputerModule.h"

#include "AdminFacades.h"
#include "AdminSettingFacades.h"
#include "AdminImages.h"
#include "AdminRegistry.h"
#include "CodeNumberTypeNodes.h"
#include "CurrencyNodes.h"
#include "EDkCatalogueNodes.h"
#include "FacadeErrors.h"
#include "LogRootItems.h"
#include "MessageDialogs.h"
#include "OrvexNodes.h"
#include "PasswordPolicyRootItem.h"
#include "LaboratoryNodes.h"
#include "RadiologyNodes.h"
#include "PrescSettingsNodes.h"
#include "SILInfoNodes.h"
#include "ServerRootNodes.h"
#include "SessionFacade.h"
#include "SnapinData.h"
#include "SystemInfo.h"
#include "SystemSettingRootItems.h"
#include "TmUnitSettingsNodes.h"
#include "ZVEditCompSettings.h"
#include "ZVLogin.h"
#include "ZVNewPassword.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

const QString kClientType = QStringLiteral("QorAdmin");

// Error numbers of the session facade that LogInWith handles itself: 25 and 197 refuse the login
// with a message, 192 and 193 lead to the new password dialog. Another number is passed on as an
// exception.
constexpr int kWrongUserOrPassword = 25;
constexpr int kMustChangePassword = 192;
constexpr int kPasswordExpired = 193;
constexpr int kAdministrativeRightsRequired = 197;

// The captions of the two grouping nodes also come through here, so their translations belong to
// the context TZVComputerItem and not to their own class names.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVComputerItem", text);
}

} // namespace

TZVComputerModule::TZVComputerModule(QObject* owner)
    : TZVCommandModule(QStringLiteral("PopupMenu"), owner),
      ActionLogin(AddCommand(QStringLiteral("ActionLogin"), tr("Log in"), kImageLogin))
{
}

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
    ContextMenu = m_module->PopupMenu();
    // Set although there are no children yet: Populate creates them after the login.
    SetHasChildren(true);
    // The module is the context object of the connection, so the connection ends when the node
    // destroys its module, and the captured pointer is not used after that.
    QObject::connect(m_module->ActionLogin, &QAction::triggered, m_module.get(), [this] { LoginCommand(); });
    OnScopeDelete = [this] { return DeleteComputer(); };
    OnScopeProperties = [this] { ShowProperties(); };
}

TZVComputerItem::~TZVComputerItem()
{
    EndSession();
}

// Does nothing without a ticket. A failing logout is swallowed because the destructor calls this
// method, where an escaping exception would terminate the program, and because LogInWith should go
// on to the new login.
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
    // Asked a second time because Login may have been cancelled or refused; the ticket tells
    // whether there is a session now.
    if (GetSessionTicket().isEmpty()) {
        // Expanding the node again asks for the login again.
        ForgetExpansion();
        return;
    }
    // Children that exist are kept, so populating again does not add a second set.
    if (ScopeItems().Count() > 0)
        return;
    try {
        CreateAdministrationNodes();
    } catch (const std::exception& failure) {
        // Removes the nodes made before the failure. If they stayed, the count check above would
        // take the partial set for a complete one the next time.
        DeleteChildren();
        ShowFailure(failure);
    }
}

void TZVComputerItem::CreateAdministrationNodes()
{
    CreateServerRootNodes(ScopeItems());
}

// Cancelling either dialog gives false. An error outside the outcomes of LogInWith, or a failing
// password change, leaves as an exception that the caller has to handle.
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
    // The ticket is empty because the server has refused the login so far; the user name and old
    // password identify the user instead.
    CoSessionFacade::CreateRemote(GetServerName())
        .Call(QString(), SessionFacade::ChangePassword, userName, password, newPassword.NewPassword());
    // Changing the password opens no session, so a second login with the new one follows. If the
    // server asks for yet another password, the result is false and the dialog is not repeated.
    return LogInWith(userName, newPassword.NewPassword()) == TLoginOutcome::LoggedIn;
}

TLoginOutcome TZVComputerItem::LogInWith(const QString& userName, const QString& password, bool singleSignOn)
{
    const TRemoteFacade session = CoSessionFacade::CreateRemote(GetServerName());
    EndSession();
    try {
        const LoginResult login =
            singleSignOn
                ? session.Call(QString(), SessionFacade::LoginAsProcessAccount, kClientType, ConsoleVersion())
                : session.Call(QString(), SessionFacade::Login, userName, password, kClientType, ConsoleVersion(), std::nullopt);
        SetSessionTicket(login.Ticket);
        SetModuleList(CoAdminModules::CreateRemote(GetServerName()).Call(login.Ticket, AdminModulesFacade::GetModuleList));
        // Shows the node as "server (user)". With single sign-on the account name comes from the
        // server's answer, since the typed name was not used to log in.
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
            // Rethrows the original exception, so the caller can show the server's own failure.
            throw;
        }
    }
}

// Catches failures here because it runs as the slot of a Qt signal, and exceptions must not pass
// through Qt's signal delivery.
void TZVComputerItem::LoginCommand()
{
    try {
        Login();
        if (GetSessionTicket().isEmpty())
            return;
        // Also a node whose first login failed gets its administration nodes now.
        SetExpanded(true);
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVComputerItem::ShowProperties()
{
    TZVEditCompSettings settings(Snapin().MainWindow());
    settings.SetComputerName(GetServerName());
    // The ticket is empty when nobody has logged in on this node; the dialog is opened in that
    // case too.
    settings.Initialize(GetSessionTicket());
    settings.exec();
}

bool TZVComputerItem::DeleteComputer()
{
    // For a list never changed, this first writes the embedded server and then deletes the name.
    // The key exists from then on, so ListedComputers no longer falls back to the embedded server.
    RemoveRegisteredComputer(GetServerName());
    return true;
}

TZVGroupRootItem::TZVGroupRootItem(TScopeItems& collection, const QString& caption, ChildMaker makeChildren)
    : TZVScopeItem(collection), m_makeChildren(makeChildren)
{
    SetText(caption);
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    // The maker is a plain function and not a virtual method, because a virtual call from this
    // constructor would not reach a derived class.
    m_makeChildren(ScopeItems());
    SetHasChildren(true);
}

void TZVGroupRootItem::Populate()
{
    // The constructor has already made the children, so they are made again only when none are
    // left.
    if (ScopeItems().Count() == 0)
        m_makeChildren(ScopeItems());
}

namespace {

void MakeLogNodes(TScopeItems& children)
{
    children.Add<TZVErrorRootItem>();
    children.Add<TZVJALogRootItem>();
    children.Add<TZVSessionLogRootItem>();
    children.Add<TZVAdminEventRootItem>();
}

// The settings nodes in their order: Orvex, Gantu, Qor Message types, CPS, eBooking settings,
// Laboratories, Prescription (SV), Prescription (DK), Economy (DK), Codenumber types, Radiology
// labs, Document settings, Password policy, Frameset settings, Currency exchange rate; a
// module's node only where the server runs the module.
void MakeSettingsNodes(TScopeItems& children)
{
    // Without any of the modules asked for here, six nodes remain: unit settings, code number
    // types, document settings, password policy, frameset settings and currency. The communication
    // module alone adds three, which makes nine.
    if (ServerHasModule(children, {TModuleID::miCommunication})) {
        children.Add<TOrvexRootItem>();
        children.Add<TGantuRootItem>();
        children.Add<TMsgTypeRootItem>();
    }
    if (ServerHasModule(children, {TModuleID::miCPS}))
        children.Add<TCPSRootItem>();
    children.Add<TZVTmUnitSettingsRootItem>();
    if (ServerHasModule(children, {TModuleID::miLab}))
        children.Add<TZVLaboratotyRootItem>();
    if (ServerHasModule(children, {TModuleID::miPrescription, TModuleID::miAidProvisions}))
        children.Add<TPrescSVItem>();
    if (ServerHasModule(children, {TModuleID::miPrescriptionDk}))
        children.Add<TPrescDKItem>();
    if (ServerHasModule(children, {TModuleID::miEconomyDk}))
        children.Add<TEDKItem>();
    children.Add<TCodeNumberTypeRootItem>();
    // The radiology labs depend on the document module, the document settings below on none.
    if (ServerHasModule(children, {TModuleID::miDocument}))
        children.Add<TZVRadiologyLabRootItem>();
    children.Add<TSystemSettingDocumentRootItem>();
    children.Add<TPasswordPolicyRootItem>();
    children.Add<TSystemSettingFramesetRootItem>();
    children.Add<TZVCurrencyRootItem>();
}

} // namespace

TZVLogRootItem::TZVLogRootItem(TScopeItems& collection)
    : TZVGroupRootItem(collection, Translated("Logs and Tracking"), MakeLogNodes)
{
}

TZVSettingsRootItem::TZVSettingsRootItem(TScopeItems& collection)
    : TZVGroupRootItem(collection, Translated("Settings"), MakeSettingsNodes)
{
}

} // namespace qor
