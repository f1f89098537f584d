#pragma once

namespace qor {

class Database;

// What a new user meets in the Danish prescription module: two pharmacies that take
// "QorPrescriptionDk" in the address register, Mads's prescriber record at Lægehuset Østerby, and
// for the Danish demo patient his patient information, prescription rows (one running, one dose
// changed, one ended) and a printed form of two of them. Adds nothing on a second run; the number
// of rows added.
int AddPrescriptionDkDemoData(Database& database);

} // namespace qor
