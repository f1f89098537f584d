#pragma once

namespace qor {

class Database;

// A few links of the demo user anna and the demo external modules offered at her unit; rows that
// are there already are not added again. Answers the rows added.
int AddWebBrowserDemoData(Database& database);

} // namespace qor
