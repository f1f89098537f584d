#pragma once

namespace qor {

class Database;

// A few links of the demo user anna, the demo external modules offered at her unit and, while none
// are listed, a few desktop programs the program container may start; rows that
// are there already are not added again. Answers the rows added.
int AddWebBrowserDemoData(Database& database);

} // namespace qor
