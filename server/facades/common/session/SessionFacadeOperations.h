#pragma once

#include <QString>

#include <functional>

namespace qor {

class CallContext;
class Database;
class Dispatcher;

// What the user administration keeps of a user's login: a password login checks the marks
// (requireMet raises the refusal), a password change updates them. Either may be empty.
struct LoginMarks {
    std::function<void(Database& database, int userId)> requireMet;
    std::function<void(Database& database, int userId)> passwordChanged;
};

// Whether the server takes the account that runs its process as the caller's identity. Only the
// embedded server, which answers nobody but its own process, may; a server reached over the
// network must refuse.
enum class ProcessAccountLogin { Refused, Trusted };

// The name of the operating-system account this process runs as; empty when it has none.
QString ProcessAccountName();
// The login name the console's account lookup gives that account: the computer's name, "\",
// the account name; empty when the account or the computer has no name.
QString QualifiedProcessAccountName();

// Whether loginName and password are the login of the caller's own user, for an operation that
// asks a signed-in user for the password again. Any other name is false after the same work. A
// false answer is logged and counted as a refused login of the session user's name, in the
// call's transaction (so the operation must write); while the name or address has to wait,
// 245 before any check (LoginThrottle.h).
bool ConfirmSessionUserPassword(CallContext& context, const QString& operation, const QString& loginName,
                                const QString& password);

// The co-class "SessionFacade":
//   Login (user name, password, client type "QorClient" or "QorAdmin", version "major.minor"
//     [, unit id]), no ticket -> ticket, user id, user data id, unit id, customer info, login
//     name, admin level. A right password then meets the login marks (192, 193).
//     A wrong password, an unknown and an inactive user are all refused with 25 after the same
//     work; a version whose major.minor differs from the server's with 241, its text giving the
//     server, manager (wire format) and database versions; "QorAdmin" without an admin level
//     with 197. The unit is the one asked for, refused with 244 unless the user is a
//     member of it and it is active; without one (or 0) the user's default unit, else the first
//     active one; 0 without any.
//   GetLoginUnits (user name, password), no ticket -> the user's active units as an array of
//     [unit id, name], the one Login chooses by default first, then by id; 25 as Login.
//   LoginAsProcessAccount (client type, version), no ticket -> the results of Login, for the user
//     whose login name is the process's account name. With ProcessAccountLogin::Refused, and
//     when no active user has that name, 25.
//   Logout (ticket) ends the session.
//   ChangePassword (user name, old password, new password), no ticket: 25 as Login; 246 for an
//     empty new password or one the password policy refuses (PasswordPolicy.h); else the new
//     password replaces the old one, the login marks learn of it and every session of the user
//     ends.
// The 25s of Login, GetLoginUnits and ChangePassword are counted and logged (LoginThrottle.h);
// while the name or the caller's address has to wait, they answer 245 before any password check.
void RegisterSessionFacade(Dispatcher& dispatcher, ProcessAccountLogin processAccountLogin = ProcessAccountLogin::Refused,
                           const LoginMarks& marks = {});

} // namespace qor
