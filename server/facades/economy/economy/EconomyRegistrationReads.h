#pragma once

namespace qor {

class Dispatcher;

// The cashier's reads of a module's fee calculations and of the parts of its combined articles
// (shares/facades/economy/EcRegistrationFacade.h).
void RegisterEconomyRegistrationReads(Dispatcher& dispatcher);

} // namespace qor
