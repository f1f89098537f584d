#pragma once

#include "DataRowEngine.h"

namespace qor {

class Database;

// The optometry rows on the data-row engine (optometry_rows), whose seven operations the server
// registers with the other data-row modules; rights are the engine's, per call.
const DataRowEngine& OptometryEngine();

// The examination methods of the demo (term list 36, added where missing) and two optometry
// examinations of the demo child Björn Lindqvist in his "School health" casebook at Norrby (the
// child's casebook type that offers optometry), written by anna: one with colour vision
// examined, one without. No rows when optometry rows exist already or the child, casebook or
// user is missing.
void AddOptometryDemoData(Database& database);

} // namespace qor
