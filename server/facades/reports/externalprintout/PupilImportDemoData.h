#pragma once

namespace qor {

class Database;

// Our demo pupil-import program, when it was built beside the running program
// ("qor-pupil-import-demo" with its signature), as the import format "Pupil list (CSV)"; the
// number of rows added.
int AddPupilImportDemoData(Database& database);

} // namespace qor
