#pragma once

#include "UserRec.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace qor {

class TfrmLogin;

// Administrator levels of a login.
inline constexpr quint8 kNoAdmin = 0;
inline constexpr quint8 kUnitAdmin = 1;   // administers the login unit
inline constexpr quint8 kSystemAdmin = 2; // system administrator

// The level the server reported; anything it does not define grants nothing.
quint8 LoginAdminLevel(int level);

// Logs the user in and gives the session: server, ticket, user data id, unit id, customer
// information, login name and user id in userRec, and the administrator level. With "Silent"
// and "WinLogin" on in the "Login" settings and noAutomaticLogin false, it first signs on
// without dialog as the account running the client, behind the splash screen; the server
// decides whether it can tell who that is. Otherwise, or when that is refused, the login dialog:
// message (when not empty) in red with the cancel button reading "Exit Qor"; with
// lockUserAndUnit the user, unit and server of userRec are kept and only the password is asked.
// A password the server wants replaced (must be changed, expired) is replaced in "New password"
// and the login made with the new one; cancelling that leaves the login dialog open. A refused
// login shows the server's text and lets the user try again. False when cancelled;
// userRec and adminLevel are then unchanged. The last server and user are remembered.
bool TZVMainLogin(const QString& message, bool lockUserAndUnit, bool noAutomaticLogin, TUserRec& userRec, quint8& adminLevel);

// Runs the login dialog modally and gives its QDialog result.
using LoginDialogRunner = std::function<int(TfrmLogin& dialog)>;

// TZVMainLogin with the dialog run by runDialog.
bool RunMainLogin(const QString& message, bool lockUserAndUnit, bool noAutomaticLogin, TUserRec& userRec, quint8& adminLevel,
                  const LoginDialogRunner& runDialog);

} // namespace qor
