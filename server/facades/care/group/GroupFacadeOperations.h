#pragma once

namespace qor {

class Dispatcher;

// The co-class "Group": the operations of GroupFacade.h with the same names and arguments
// after the ticket. Every operation needs a session; reading or changing a group or an
// appointment needs membership of its unit, the unit lists membership of that unit.
void RegisterGroupFacade(Dispatcher& dispatcher);

} // namespace qor
