#pragma once

namespace qor {

class Database;

// Yellow notes on demo patients: unit notes of Norrby and casebook notes of "Primary care",
// written by anna; nothing is added twice. Returns the number of notes added.
int AddNoteDemoData(Database& database);

} // namespace qor
