#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

// cps_settings: the one row of the portal settings beside the portal's address setting.
QList<Migration> CpsMigrations();

// AdminCPS: the settings for administrators; the tickets never leave the server.
void RegisterAdminCpsFacade(Dispatcher& dispatcher);

} // namespace qor
