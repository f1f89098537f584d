#pragma once

namespace qor {

class Database;

// A common template list with subgroups and templates, so a new user meets the template
// dialogs with content; the rows added.
int AddPrescTemplatesDemoData(Database& database);

} // namespace qor
