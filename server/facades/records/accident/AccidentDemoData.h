#pragma once

namespace qor {

class Database;

// The accident term lists (events, body parts, circumstances, scenes) over demo terms, and two
// signed accidents of the first living demo patient written by anna at Norrby. The lists are
// added when missing; the accidents only while no accident exists and the demo users and units
// are there.
void AddAccidentDemoData(Database& database);

} // namespace qor
