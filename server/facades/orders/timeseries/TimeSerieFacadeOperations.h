#pragma once

namespace qor {

class Dispatcher;

// The operations of TimeSerie (TimeSerieFacade.h, docs/protocol.md).
void RegisterTimeSerieFacade(Dispatcher& dispatcher);

} // namespace qor
