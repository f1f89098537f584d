#pragma once

#include "DataRowEngine.h"

namespace qor {

class Database;

// The heredity rows on the data-row engine (heredity_rows), whose seven operations the server
// registers with the other data-row modules; rights are the engine's, per call.
const DataRowEngine& HeredityEngine();

// The heredity terms of the demo (term list 37, added where missing) and heredity rows of the
// demo child Björn Lindqvist in his "Child health" casebook at Norrby, written by anna over his
// childhood. No rows when heredity rows exist already or the child, casebook or user is missing.
void AddHeredityDemoData(Database& database);

} // namespace qor
