#pragma once

namespace qor {

class Database;

// The group "Back school" at Vårdcentralen Norrby: three patients with anna as leader, one
// appointment last week with its attendance and contacts, and one repeated weekly twice.
void AddGroupDemoData(Database& database);

} // namespace qor
