#pragma once

#include <QList>

namespace qor {

class Dispatcher;
struct Migration;

// Access levels, their users and the access they grant to casebook types.
QList<Migration> AdminAccessLevelMigrations();

// AdminAccessLevel, AdminAccessType and the access-level links of AdminJournalType, for
// administrators.
void RegisterAdminAccessLevelFacades(Dispatcher& dispatcher);

} // namespace qor
