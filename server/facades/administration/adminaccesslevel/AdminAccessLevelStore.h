#pragma once

#include <QList>

namespace qor {

class Dispatcher;
struct Migration;

// The area of the access levels, whose tables the core keeps (CoreSchema.h).
QList<Migration> AdminAccessLevelMigrations();

// AdminAccessLevel, AdminAccessType and the access-level links of AdminJournalType, for
// administrators.
void RegisterAdminAccessLevelFacades(Dispatcher& dispatcher);

} // namespace qor
