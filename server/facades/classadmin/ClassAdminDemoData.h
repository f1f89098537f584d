#pragma once

namespace qor {

class Database;

// Adds the school classes of the demo unit "Vårdcentralen Norrby" with their contact persons
// (the demo users "admin" and "anna") and the school attendance of the pupil Björn Lindqvist:
// class "2B" in the school year before today's and class "3B" in today's, a school year
// running from 15 August. Needs the foundation demo data and the report schema's attendance
// table. Rows that exist already are left alone, and a missing unit, user or patient gets no
// rows. Runs its statements in the caller's transaction, if any. Returns the number of rows it
// added.
int AddClassAdminDemoData(Database& database);

} // namespace qor
