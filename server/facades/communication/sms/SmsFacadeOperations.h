#pragma once

namespace qor {

class Dispatcher;

// The co-class "SMS" (shares/facades/communication/SMSFacade.h, docs/protocol.md): the SMS records of the
// session's unit and the numbers of relatives and address-book persons. Rights are those of
// SmsRecords.h, read at each call.
void RegisterSmsFacade(Dispatcher& dispatcher);

} // namespace qor
