#pragma once

namespace qor {

class Dispatcher;

// The JournalAccessLog co-class, read only. The casebook logs need read access of the session's
// unit to the journal type (15); the unit's printouts name patients, so GetUnitPrintLog needs
// membership of the unit (244) and lists only printouts outside any casebook or of journal types
// the unit may read.
void RegisterJournalAccessLogFacade(Dispatcher& dispatcher);

} // namespace qor
