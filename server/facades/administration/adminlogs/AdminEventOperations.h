#pragma once

namespace qor {

class Database;
class Dispatcher;

// The co-class "AdminEvent" (AdminEventFacade.h) over the administration events
// (AdminEvents.h); it refuses a caller who is no system administrator. Dates filter whole days.
void RegisterAdminEventFacade(Dispatcher& dispatcher);

// Changes of the last days for the demo's administration event log.
void AddAdminEventDemoData(Database& database);

} // namespace qor
