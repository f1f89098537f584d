#pragma once

namespace qor {

class Database;

// A few SMS records of the demo unit "Vårdcentralen Norrby", sent and unsent, to a relative, an
// address-book person and another number, so that a new user meets the SMS lists with content.
// Needs the foundation, patient and address demo data; rows that exist already are left, so a
// second run adds nothing. Returns the number of rows it added.
int AddSmsDemoData(Database& database);

} // namespace qor
