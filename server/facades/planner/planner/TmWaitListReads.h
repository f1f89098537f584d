#pragma once

namespace qor {

class Dispatcher;

// The reads of the waiting-list frames: a list's entries, categories and printed report, an
// entry's versions, a patient's entries and the unit's summary of its lists.
void RegisterTmWaitListReads(Dispatcher& dispatcher);

} // namespace qor
