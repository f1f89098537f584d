#pragma once

#include "DataRowEngine.h"

namespace qor {

class Database;
class Dispatcher;

// The summary rows on the data-row engine (summary_rows), whose seven operations the server
// registers with the other data-row modules.
const DataRowEngine& SummaryEngine();

// The patient's summaries of every casebook the session's unit may read (SummaryFacade.h).
void RegisterSummaryFacade(Dispatcher& dispatcher);

// A summary in the "Primary care" casebooks of the first three living demo patients and in the
// "School health" casebook of the first, written by anna at Norrby. Nothing when summaries exist
// already or the demo users and units are missing.
void AddSummaryDemoData(Database& database);

} // namespace qor
