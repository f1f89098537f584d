/*
 * Runs the login from the stored settings to a filled TUserRec. RunMainLogin tries the automatic
 * sign-on first when the settings and the caller allow it, and goes to the dialog when that gives
 * no session. Both ways end in an OpenedSession, and only then are the caller's record and level
 * overwritten, the login remembered and the session start announced. Server calls go through
 * FacadeProxy and report a refusal by exception, which the helpers here turn into a log line, a
 * message box or another password dialog.
 */
#include "MainLogin.h"

#include "Error.h"
#include "FacadeConnections.h"
#include "FacadeErrors.h"
#include "LoginForm.h"
#include "LoginSettings.h"
#include "MessageDialogs.h"
#include "FacadeProxy.h"
#include "SessionFacade.h"
#include "SplashScreen.h"
#include "SystemInfo.h"
#include "ZVNewPassword.h"

#include <QDialog>
#include <QLoggingCategory>
#include <optional>

namespace qor {
namespace {

Q_LOGGING_CATEGORY(lcMainLogin, "qor.login")

const QString kClientType = QStringLiteral("QorClient");

// A session the login opened, with the user name to remember.
struct OpenedSession {
    QString server;
    QString userName;
    LoginResult login;
};

TUserRec UserRecOf(const OpenedSession& session)
{
    // Built from a fresh record, so nothing of an earlier session in the caller's userRec is
    // carried over.
    TUserRec userRec;
    userRec.server = session.server;
    userRec.ticket = session.login.Ticket;
    userRec.userDataId = session.login.UserDataID;
    userRec.unitId = session.login.UnitID;
    userRec.customerInfo = session.login.CustomerInfo;
    userRec.loginName = session.login.LoginName;
    userRec.userId = session.login.UserID;
    return userRec;
}

// Signs on as the account running the client, behind the splash screen, which stays on success.
std::optional<OpenedSession> LoginAsProcessAccount(const QString& server)
{
    ShowSplashScreen();
    try {
        const LoginResult login = FacadeProxy::Call({.serverName = server}, SessionFacade::LoginAsProcessAccount, kClientType,
                                                    GetExeVersion());
        // Nobody typed a name here, so the one the server reports is the one remembered as the
        // last user.
        return OpenedSession{server, login.LoginName, login};
    } catch (const Exception& error) {
        qCInfo(lcMainLogin).noquote() << "Automatic login on" << server << "refused:" << error.Message();
        // Closed before returning, because the caller opens the login dialog next and the splash
        // screen would still be up beside it.
        CloseSplashScreen();
        return std::nullopt;
    }
}

LoginResult LoginAs(const LoginCredentials& credentials)
{
    return FacadeProxy::Call({credentials.server}, SessionFacade::Login, credentials.userName, credentials.password, kClientType,
                             GetExeVersion(), credentials.unitId);
}

bool MustChoosePassword(const EOleException& refusal)
{
    const int code = FacadeErrorNumber(refusal.ErrorCode());
    return code == SessionFacade::kMustChangePasswordCode || code == SessionFacade::kPasswordExpiredCode;
}

// A password the server wants replaced: the new one asked for, changed under the old one and
// logged in with; nothing when the dialog is cancelled.
std::optional<LoginResult> LoginWithNewPassword(LoginCredentials credentials)
{
    TZVNewPassword dialog;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An exception from ChangePassword leaves the function before the second login and ends in the
    // message box of LoginWithCredentials. The credentials are a copy, so the caller's still hold
    // the old password afterwards.
    FacadeProxy::Call({credentials.server}, SessionFacade::ChangePassword, credentials.userName, credentials.password,
                      dialog.NewPassword());
    credentials.password = dialog.NewPassword();
    return LoginAs(credentials);
}

// The dialog's login: the server's text for a refusal, the dialog then stays for another try.
bool LoginWithCredentials(const LoginCredentials& credentials, std::optional<OpenedSession>& session)
{
    try {
        std::optional<LoginResult> login;
        // The inner try only picks out the refusals that a new password can cure. Other refusals
        // are thrown on to the outer catch, which also takes whatever LoginWithNewPassword throws.
        try {
            login = LoginAs(credentials);
        } catch (const EOleException& refusal) {
            if (!MustChoosePassword(refusal))
                throw;
            login = LoginWithNewPassword(credentials);
        }
        // Empty only after a cancelled new password dialog; that was the user's own choice, so no
        // message is shown.
        if (!login)
            return false;
        session = OpenedSession{credentials.server, credentials.userName, *login};
        return true;
    } catch (const Exception& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtError, mbOK);
        return false;
    }
}

// Reaches the server before the dialog asks anything, so that an embedded server whose demo data
// is created now shows the demo password first. A server that cannot be reached is reported by
// the login that needs it.
void OpenServer(const QString& server)
{
    try {
        CreateFacadeChannel(server);
    } catch (const Exception& error) {
        qCInfo(lcMainLogin).noquote() << "The server" << server << "is not reachable yet:" << error.Message();
    }
}

QList<LoginUnit> UnitsOf(const LoginCredentials& credentials)
{
    return FacadeProxy::Call({credentials.server}, SessionFacade::GetLoginUnits, credentials.userName, credentials.password);
}

std::optional<OpenedSession> LoginThroughDialog(const LoginSettings& settings, const QString& message, bool lockUserAndUnit,
                                                const TUserRec& userRec, const LoginDialogRunner& runDialog)
{
    // The dialog's callback fills this variable by reference during the run. It is declared before
    // the dialog so that it outlives the callback.
    std::optional<OpenedSession> session;
    TfrmLogin dialog(UnitsOf,
                     [&session](const LoginCredentials& credentials) { return LoginWithCredentials(credentials, session); });
    // A lock without a server in userRec has no session to stay with, so the preferred server is
    // used then, while user and unit are still locked.
    const bool keepSession = lockUserAndUnit && !userRec.server.isEmpty();
    const QString server = keepSession ? userRec.server : settings.PreferredServer();
    OpenServer(server);
    dialog.SetServers(settings.ServerChoices(), server);
    dialog.SetUserName(lockUserAndUnit ? userRec.loginName : settings.lastUser);
    dialog.SetMessage(message);
    if (lockUserAndUnit)
        dialog.LockUserAndUnit(userRec.unitId);
    if (runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return session;
}

} // namespace

// Compares the whole int before narrowing it: 257 gives kNoAdmin, where a plain cast to quint8
// would give 1, the unit administrator.
quint8 LoginAdminLevel(int level)
{
    switch (level) {
    case kSystemAdmin:
        return kSystemAdmin;
    case kUnitAdmin:
        return kUnitAdmin;
    default:
        return kNoAdmin;
    }
}

bool RunMainLogin(const QString& message, bool lockUserAndUnit, bool noAutomaticLogin, TUserRec& userRec, quint8& adminLevel,
                  const LoginDialogRunner& runDialog)
{
    const LoginSettings settings = LoadLoginSettings();
    std::optional<OpenedSession> session;
    if (settings.AutomaticLogin() && !noAutomaticLogin)
        session = LoginAsProcessAccount(settings.PreferredServer());
    // Reached both when the automatic sign-on was not tried and when it was refused; userRec still
    // holds the caller's values, which a locked dialog needs.
    if (!session)
        session = LoginThroughDialog(settings, message, lockUserAndUnit, userRec, runDialog);
    if (!session)
        return false;

    // Nothing above this line writes to userRec or adminLevel, which keeps them unchanged on a
    // cancel. SaveLastLogin logs an Exception itself, so a failing settings store does not undo
    // the login.
    userRec = UserRecOf(*session);
    adminLevel = LoginAdminLevel(session->login.AdminLevel);
    SaveLastLogin(session->server, session->userName);
    NotifySessionStarted();
    return true;
}

bool TZVMainLogin(const QString& message, bool lockUserAndUnit, bool noAutomaticLogin, TUserRec& userRec, quint8& adminLevel)
{
    return RunMainLogin(message, lockUserAndUnit, noAutomaticLogin, userRec, adminLevel,
                        [](TfrmLogin& dialog) { return dialog.exec(); });
}

} // namespace qor
