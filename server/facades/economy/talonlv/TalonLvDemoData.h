#pragma once

namespace qor {

class Database;

// An open talon of the Latvian demo patient in anna's "Ģimenes ārsta prakse" casebook at Riga, with
// a manipulation and a patient group, and anna's series "01" going on from it; nothing is added
// twice. Returns the number of talons added.
int AddTalonLvDemoData(Database& database);

} // namespace qor
