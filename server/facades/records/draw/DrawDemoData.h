#pragma once

namespace qor {

class Database;

// The drawing catalogue (body figures front and back, the acupuncture figure with its point map,
// three symbols, the template "Low back pain") and a drawing of the first demo patient with a pen
// line, a pain area and acupuncture needles. Rows added.
int AddDrawDemoData(Database& database);

} // namespace qor
