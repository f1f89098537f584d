#pragma once

#include "Migrations.h"

namespace qor {

class Database;
class Dispatcher;

// The aids module's area of the server: its operations of the co-class AidProv (the reads of
// the prescription checks are the prescription area's), the article registers, the article
// columns it adds, and its demo sets and registers.
QList<Migration> AidProvMigrations();
void RegisterAidProvFacade(Dispatcher& dispatcher);
// The demo registers, then an aid set and a provision set in the first demo patient's "Primary
// care" casebook; nothing when the registers are there. Answers the rows added.
int AddAidProvDemoData(Database& database);

} // namespace qor
