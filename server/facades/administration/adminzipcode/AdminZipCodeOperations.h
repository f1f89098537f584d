#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kAdminZipCodeSchemaArea = QLatin1StringView("admin_zipcode");

// Numbers the rows of the zip-code register (the patient area's zip_codes) so that the console
// edits them one by one; follows the patient area's migrations.
QList<Migration> AdminZipCodeMigrations();

// AdminZipCode (AdminZipCodeFacade.h): reading needs an administrator, saving a system
// administrator (197).
void RegisterAdminZipCodeFacade(Dispatcher& dispatcher);

} // namespace qor
