#pragma once

namespace qor {

class Dispatcher;

// The upkeep of the procedure registers and their folder trees (AdminMeasureFacade.h), for
// administrators only (197). The tables belong to the procedure area.
void RegisterAdminMeasureFacade(Dispatcher& dispatcher);

} // namespace qor
