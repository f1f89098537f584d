#pragma once

namespace qor {

class Database;

// What a new user meets in the lab module: two laboratories of the address register with an
// analysis catalogue each (one takes electronic orders), a third whose catalogue is kept
// outside, and for the first demo patient a diabetes check-up about every three months over two
// years (a signed order of haemoglobin, HbA1c and glucose, and its result, some values out of
// range) and a newer order still waiting. Adds nothing on a second run; the number of rows added.
int AddLabDemoData(Database& database);

} // namespace qor
