#pragma once

namespace qor {

class Database;

// The vaccine register with its ATC codes, the routes and injection sites, and a few
// vaccinations in the primary care casebooks of the first demo patients, some signed; rows that
// are there already are not added again. Answers the rows added.
int AddVaccinationDemoData(Database& database);

} // namespace qor
