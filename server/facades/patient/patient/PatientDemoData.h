#pragma once

namespace qor {

class Database;

// Adds the patient card's demo rows to a migrated database that holds the foundation and report
// demo data (AddFoundationDemoData, AddReportDemoData): the card's term lists (titles, marital
// statuses, nationalities, languages, family-doctor statuses, relative types with custody),
// patient code terms with a few codes, the demo clinicians' provider numbers, relatives and an
// employer, every patient's domicile address and one other address, every patient's current
// code number in the history and one former code number, a record of a patient registered
// twice pointing at its master, zip places, one zip code with two, and the name search keys of
// patients written without one. Rows that exist already
// are left as they are, so a second run adds nothing; patients, users and units that do not
// exist get no rows. Runs its statements in the caller's transaction, if any. Returns the
// number of rows it added.
int AddPatientDemoData(Database& database);

} // namespace qor
