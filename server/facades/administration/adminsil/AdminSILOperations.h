#pragma once

#include "Migrations.h"

#include <QLatin1StringView>
#include <QList>

namespace qor {

class Dispatcher;

// "True" lets the lists hold http addresses besides https ones.
inline constexpr auto kDrugDatabasePlainHttpSetting = QLatin1StringView("DrugDatabaseAllowPlainHttp");

// drug_db_server_urls: one ordered address list per drug-database type, none at first.
QList<Migration> AdminSILMigrations();

// AdminSIL: the lists for administrators, changed by a system administrator.
void RegisterAdminSILFacade(Dispatcher& dispatcher);

} // namespace qor
