#pragma once

namespace qor {

class Database;

// The symbol catalogue of every journal type (six pictures drawn by SymbolPictures.h), and symbols
// in the "Primary care" casebooks of the first three living demo patients, written by anna at
// Norrby. Nothing when the catalogue or the symbols exist already, or the demo users and units
// are missing.
void AddSymbolDemoData(Database& database);

} // namespace qor
