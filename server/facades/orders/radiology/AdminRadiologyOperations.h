#pragma once

namespace qor {

class Dispatcher;

// The co-class "AdminRadiologyCatalog" (shares/facades/administration/AdminRadiologyCatalogFacade.h,
// docs/protocol.md): administrators read, the system administrator changes.
void RegisterAdminRadiologyFacade(Dispatcher& dispatcher);

} // namespace qor
