#pragma once

namespace qor {

class Dispatcher;

// The casebook types linked to a share (table share_journal_types), for administrators.
void RegisterShareJournalTypeOperations(Dispatcher& dispatcher);

} // namespace qor
