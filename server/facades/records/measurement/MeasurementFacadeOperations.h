#pragma once

namespace qor {

class Dispatcher;

// The measurement co-class's own operations (MeasurementFacade.h, docs/protocol.md); its
// data-row operations come with the server's data-row engines.
void RegisterMeasurementFacade(Dispatcher& dispatcher);

} // namespace qor
