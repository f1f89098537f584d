#pragma once

namespace qor {

class Database;

// Planners for the demo units with appointment codes, resources, week templates, waiting lists
// and a week of appointments from this week's Monday with the first demo patients; nothing when
// the planner holds codes already.
void AddPlannerDemoData(Database& database);

} // namespace qor
