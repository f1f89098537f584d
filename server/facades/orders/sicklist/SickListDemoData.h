#pragma once

namespace qor {

class Database;

// What a new user meets in the sick-leave module: the social insurance agency's offices in the
// address register that take sick-leave messages (two with an electronic identity, one
// without), and for the first demo patient an older certificate from last winter and a signed
// 2007 certificate of this month that extends the sick leave. Adds nothing on a second run; the
// number of rows added.
int AddSickListDemoData(Database& database);

} // namespace qor
