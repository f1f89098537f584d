#pragma once

namespace qor {

class Dispatcher;

// The radiology catalogue operations of the co-class "Document"
// (shares/facades/orders/DocumentRadiologyFacade.h, docs/protocol.md).
void RegisterRadiologyFacade(Dispatcher& dispatcher);

} // namespace qor
