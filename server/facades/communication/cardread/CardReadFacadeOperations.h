#pragma once

namespace qor {

class Dispatcher;

// The co-class "CardReaderLoggDk" (shares/facades/communication/CardReaderLoggDkFacade.h, docs/protocol.md):
// the health-card read log. Rights are those of CardReadLog.h, read at each call.
void RegisterCardReadFacade(Dispatcher& dispatcher);

} // namespace qor
