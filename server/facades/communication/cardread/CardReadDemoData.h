#pragma once

namespace qor {

class Database;

// Today's health-card reads of the demo unit "Vårdcentralen Norrby": one of each state
// (waiting, handled, booked, arrived) of demo patients and one unmatched card, so that the
// inbox shows content. Needs the foundation and patient demo data; a read already there for the
// same card and state is left, so a second run adds nothing. Returns the number of rows it added.
int AddCardReadDemoData(Database& database);

} // namespace qor
