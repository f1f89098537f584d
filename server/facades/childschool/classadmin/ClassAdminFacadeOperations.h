#pragma once

namespace qor {

class Dispatcher;

// The co-classes "ClassAdmin" and "AdminSchoolImportPlugin": the operations of
// ClassAdminFacade.h and AdminSchoolImportPluginFacade.h with the same names and arguments after
// the ticket (docs/protocol.md says who may call what).
void RegisterClassAdminFacade(Dispatcher& dispatcher);

} // namespace qor
