#pragma once

namespace qor {

class Dispatcher;

// The Lab co-class (LabFacade.h) with its outgoing-message operations for lab orders.
void RegisterLabFacade(Dispatcher& dispatcher);

} // namespace qor
