#pragma once

namespace qor {

class Database;

// Adds our demo summation export plug-in (the library built in the tree, signed with the demo
// key) with its catalogued summation queries, and the file export "Bankfil" of the economy module
// "Ekonomi Norrby" naming it, so that the module's period summations offer "Create file(s)".
// Needs the economy demo data. Rows that exist already are left alone. Returns the number of rows
// it added.
int AddSummationExportDemoData(Database& database);

} // namespace qor
