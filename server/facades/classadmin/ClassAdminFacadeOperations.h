#pragma once

namespace qor {

class Dispatcher;

// The co-class "ClassAdmin": the operations of ClassAdminFacade.h with the
// same names and arguments after the ticket. NewClassContact needs a session only;
// GetClassContacts needs membership of the unit that keeps the class (FacadeError 244) and
// answers no rows for a class that does not exist.
void RegisterClassAdminFacade(Dispatcher& dispatcher);

} // namespace qor
