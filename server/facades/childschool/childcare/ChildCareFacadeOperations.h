#pragma once

namespace qor {

class Dispatcher;

// The co-class "ChildCare": the operations of ChildCareFacade.h with the same names and
// arguments after the ticket. Every operation needs a session; making addresses centres,
// schools or care places needs an admin level (197).
void RegisterChildCareFacade(Dispatcher& dispatcher);

} // namespace qor
