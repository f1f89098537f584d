#pragma once

namespace qor {

class Dispatcher;

// The Document co-class (DocumentFacade.h) with the outgoing-message operations of its rows.
void RegisterDocumentFacade(Dispatcher& dispatcher);

} // namespace qor
