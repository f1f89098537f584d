#pragma once

namespace qor {

class Dispatcher;

// The co-class "Address" (shares/facades/communication/AddressFacade.h, docs/protocol.md): the address
// register and its groups. Rights are those of AddressRecords.h, AddressGroups.h and
// AddressDetails.h, read at each call.
void RegisterAddressFacade(Dispatcher& dispatcher);

} // namespace qor
