#pragma once

namespace qor {

class Database;

// Adds the report items of the demo modules with layouts ("Patient_Card": the patient, the unit
// and the unit's provider number by its code alias; "Warning_List1": two lists over the module's
// "Warning" dataset), the unit code "Provider number" of the demo units and a warning of the
// first patient, to a database holding the foundation demo data. Items, definitions and codes
// that exist already are left alone. Returns the number of rows it added.
int AddReportDemoData(Database& database);

} // namespace qor
