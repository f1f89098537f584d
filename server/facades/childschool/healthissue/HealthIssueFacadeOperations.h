#pragma once

namespace qor {

class Dispatcher;

// The health issue co-class's own operations (HealthIssueFacade.h, docs/protocol.md) and the
// registers' co-class (AdminHealthIssuesFacade.h); the data-row operations come with the
// server's data-row engines.
void RegisterHealthIssueFacades(Dispatcher& dispatcher);

} // namespace qor
