#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

// presc_sv_settings and presc_dk_settings: the installation's one settings row of each
// prescription edition, none at first.
QList<Migration> AdminPrescMigrations();

// AdminPrescSV and AdminPrescDK: the settings for administrators, changed by a system
// administrator.
void RegisterAdminPrescFacades(Dispatcher& dispatcher);

// Both editions' rows: the demo pharmacies in the central mailbox, the workplace code in the
// first unit code system.
int AddAdminPrescDemoData(Database& database);

} // namespace qor
