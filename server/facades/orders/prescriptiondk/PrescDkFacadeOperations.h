#pragma once

namespace qor {

class Dispatcher;

// The co-class PrescDk (shares/facades/orders/PrescDkFacade.h) with the outgoing-message operations of
// its forms.
void RegisterPrescDkFacade(Dispatcher& dispatcher);

} // namespace qor
