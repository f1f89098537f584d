#pragma once

namespace qor {

class Database;
class DataRowEngine;

// The engine of the demo note's rows.
const DataRowEngine& DemoNoteEngine();

// A few demo notes in the primary care casebooks of the first demo patients, written by the
// demo users at their units, some signed; nothing when the patients have notes already.
void AddDemoNoteDemoData(Database& database);

} // namespace qor
