#pragma once

namespace qor {

class Database;

// Attention signals in the "Primary care" casebooks of the first three living demo patients,
// written by anna at Norrby: current ones of several kinds and a discontinued one each. Nothing
// when signals exist already or the demo users and units are missing.
void AddAttentionDemoData(Database& database);

} // namespace qor
