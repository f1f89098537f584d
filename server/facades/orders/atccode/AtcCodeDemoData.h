#pragma once

namespace qor {

class Database;

// A small ATC register: the groups and substances of the demo drug catalogues, so that the drug
// search and the interaction check show descriptions. Codes that exist already are left, so a
// second run adds nothing. Returns the number of rows it added.
int AddAtcCodeDemoData(Database& database);

} // namespace qor
