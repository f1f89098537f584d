#pragma once

namespace qor {

class Database;

// Warnings in the "Primary care" casebooks of the second to fourth living demo patients (the
// first keeps none), written by anna at Norrby: two current ones and one discontinued (with its
// discontinuation row) each. Nothing
// when warnings exist already or the demo users and units are missing.
void AddWarningDemoData(Database& database);

} // namespace qor
