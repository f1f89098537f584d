#pragma once

namespace qor {

class Dispatcher;

// The drawing co-class's own operations (DrawFacade.h, docs/protocol.md); its data-row
// operations come with the server's data-row engines.
void RegisterDrawFacade(Dispatcher& dispatcher);

} // namespace qor
