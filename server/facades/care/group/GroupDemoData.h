#pragma once

namespace qor {

class Database;

// The group "Back school" at Vårdcentralen Norrby: three patients with anna as leader, one
// appointment last week with its attendance and contacts, and one repeated weekly twice; the
// group "Motion for hjertet" at Lægehuset Østerby: two patients with mads as leader, one
// appointment this week with its attendance and contacts, and one next week. A group whose name
// exists is left as it is.
void AddGroupDemoData(Database& database);

} // namespace qor
