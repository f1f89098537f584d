#pragma once

namespace qor {

class Database;

// Small made-up diagnosis registers for each demo journal type (folders, sub-folders, items with
// codes, sex-restricted items, items of each complement rule with their linked complementary
// items and folders, an inactive register), and chronic, discontinued and contact diagnoses in
// the "Primary care" casebooks of the first demo patients, written by anna at Norrby. Nothing
// when registers exist already; no diagnoses when the demo users and units are missing.
void AddDiagnoseDemoData(Database& database);

} // namespace qor
