#pragma once

namespace qor {

class Dispatcher;

// The casebook types linked to a share (table share_journal_types), read by administrators; a
// share is every unit's, so linking and unlinking need the system administrator (197).
void RegisterShareJournalTypeOperations(Dispatcher& dispatcher);

} // namespace qor
