#pragma once

namespace qor {

class Dispatcher;

// Every operation of co-class Presc (PrescFacade.h) and its outgoing-message operations.
void RegisterPrescIntFacade(Dispatcher& dispatcher);

} // namespace qor
