#pragma once

namespace qor {

class Dispatcher;

// The registers' co-class (AdminHealthIssuesFacade.h, docs/protocol.md): the registers of the
// casebook types and their issues for every reader of the casebook type, and their upkeep and that
// of the issue types for administrators.
void RegisterAdminHealthIssuesFacade(Dispatcher& dispatcher);

} // namespace qor
