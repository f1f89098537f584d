#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kAdminShareSchemaArea = QLatin1StringView("adminshare");

// The tables shares and share_journal_types (the casebook types linked to a share).
QList<Migration> AdminShareMigrations();
void RegisterAdminShareFacade(Dispatcher& dispatcher);
// Two shared modules of the demo, each linked to two of its casebook types.
void AddAdminShareDemoData(Database& database);

} // namespace qor
