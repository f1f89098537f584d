#pragma once

namespace qor {

class Database;
class Dispatcher;

// The co-class "AdminSessionLog" (AdminSessionLogFacade.h) over the session log the session
// store keeps; every operation refuses a caller who is no system administrator. Dates filter
// whole days.
void RegisterAdminSessionLogFacade(Dispatcher& dispatcher);

// Logins of the last days for the demo's session log.
void AddAdminSessionLogDemoData(Database& database);

} // namespace qor
