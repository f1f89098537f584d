#pragma once

namespace qor {

class Database;

// What a new user meets in the international prescription module: a small made-up drug register
// with its preparation forms, a common template list with two groups, a pharmacy taking
// international prescriptions, the first demo patient's prescription rows (one continuous, one
// when necessary, one discontinued; the patient's diagnoses are the diagnosis module's demo rows). Adds nothing on a second run;
// the number of rows added.
int AddPrescIntDemoData(Database& database);

} // namespace qor
