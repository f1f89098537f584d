#pragma once

namespace qor {

class Database;

// Headings, template groups and templates of the demo casebook types, and letters with text
// attachments on the demo patients who have no documents yet; returns the rows added. After the
// foundation's, the patients' and the address register's demo data.
int AddDocumentDemoData(Database& database);

} // namespace qor
