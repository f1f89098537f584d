#pragma once

namespace qor {

class Dispatcher;

// The co-class "SessionFacade":
//   Login (user name, password, client type "QorClient" or "QorAdmin", version "major.minor"),
//     no ticket -> ticket, user id, user data id, unit id, customer info, login name, admin level.
//     A wrong password, an unknown and an inactive user are all refused with 25 after the same
//     work; a version whose major.minor differs from the server's with 241, its text giving the
//     server, manager (wire format) and database versions; "QorAdmin" without an admin level
//     with 197. The unit is the user's default unit, else the first active one; 0 without any.
//   Logout (ticket) ends the session.
//   ChangePassword (user name, old password, new password), no ticket: 25 as Login, else the
//     new password replaces the old one.
void RegisterSessionFacade(Dispatcher& dispatcher);

} // namespace qor
