#pragma once

namespace qor {

class Dispatcher;

// The co-class "ATCCode" (shares/facades/orders/ATCCodeFacade.h, docs/protocol.md): the ATC code
// register, read by any member of the session's unit.
void RegisterAtcCodeFacade(Dispatcher& dispatcher);

} // namespace qor
