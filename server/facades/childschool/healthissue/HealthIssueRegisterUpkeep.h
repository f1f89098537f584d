#pragma once

namespace qor {

class Dispatcher;

// The console's operations of the co-class "AdminHealthIssues": every register with its issues
// read by administrators and kept by the system administrator (AdminHealthIssuesFacade.h).
void RegisterHealthIssueRegisterUpkeep(Dispatcher& dispatcher);

} // namespace qor
