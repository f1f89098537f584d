#pragma once

namespace qor {

class Database;

// The demo external modules, both run by the external-module runner: "Patient summary file"
// writes the open patient's summary into the user's data folder (a script function makes the
// initials), "Visit note" asks for a note and adds it with the date to the patient's note file.
// Adds nothing on a second run; returns the rows added.
int AddIntSrvDemoData(Database& database);

} // namespace qor
