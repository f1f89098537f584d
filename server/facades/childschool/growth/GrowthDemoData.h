#pragma once

namespace qor {

class Database;

// Björn Lindqvist's growth from his birth through the child health and school checks, written
// in "Child health" at Vårdcentralen Norrby, and his parents' data; once, into an empty table.
void AddGrowthDemoData(Database& database);

} // namespace qor
