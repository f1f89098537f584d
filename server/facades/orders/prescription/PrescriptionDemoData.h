#pragma once

namespace qor {

class Database;

// What a new user meets in the prescription module: pharmacies that take electronic
// prescriptions in the address register, dosage codes, the prescriber settings of the demo
// users, the first demo patient's medications (one of them dose-changed, one ended, one when
// necessary) and one telephone prescription waiting to be called in, and the patients'
// prescription settings; the ATC code of the demo penicillin warning. Adds nothing on a second
// run; the number of rows added.
int AddPrescriptionDemoData(Database& database);

} // namespace qor
