#pragma once

namespace qor {

class Database;

// The keyword catalogues (every demo keyword term for notes; per journal type the ones it
// offers, "School health" taking only those), templates per journal type, and casebook notes
// with keywords, key values and texts for the demo patients, some signed, one a draft. Needs
// the core and foundation demo data (units, users, journal types, patients, terms). Rows that
// exist already are left alone; a patient who has notes gets no more. Runs its statements in the
// caller's transaction, if any. Returns the number of rows it added.
int AddCaseBookMemoDemoData(Database& database);

} // namespace qor
