#pragma once

namespace qor {

class Database;

// Adds the lookup rows of the demo installation to a migrated database that holds the core demo
// data (InitDemo): patients with Swedish, Danish and Latvian names, zip codes, a few terms with
// values, a term list and a group, the demo units' addresses, the journal modules the demo
// journal types permit and the "Frameset" system setting. Rows that exist already (by code
// number, zip code, term name, unit, journal type and module or setting name) are left as they
// are, so a second run adds nothing; units and journal types that do not exist get no rows. Runs
// its statements in the caller's transaction, if any. Returns the number of rows it added.
int AddFoundationDemoData(Database& database);

} // namespace qor
