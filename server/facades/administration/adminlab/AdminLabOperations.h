#pragma once

namespace qor {

class Dispatcher;

// The AdminLabList co-class (AdminLabListFacade.h) on the lab module's tables.
void RegisterAdminLabFacade(Dispatcher& dispatcher);

} // namespace qor
