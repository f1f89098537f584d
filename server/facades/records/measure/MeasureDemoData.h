#pragma once

namespace qor {

class Database;

// A small procedure register per demo casebook type (added while the type has none), and two
// signed procedures of the first living demo patient in anna's "Primary care" casebook at
// Norrby, one picked from the register and one typed as plain text (added while no procedure
// exists).
void AddMeasureDemoData(Database& database);

} // namespace qor
