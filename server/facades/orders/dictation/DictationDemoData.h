#pragma once

namespace qor {

class Database;

// Dictation templates of the demo casebook types with their terms, and dictations with short
// recordings on the first demo patient when there are none yet; returns the rows added. After
// the foundation's, the terms' and the patients' demo data.
int AddDictationDemoData(Database& database);

} // namespace qor
