#pragma once

namespace qor {

class Dispatcher;

// AdminTimeSerie (AdminTimeSerieFacade.h) on the time-series area's tables: reads for sessions
// with an admin level (197), writes for system administrators (197).
void RegisterAdminTimeSerieFacade(Dispatcher& dispatcher);

} // namespace qor
