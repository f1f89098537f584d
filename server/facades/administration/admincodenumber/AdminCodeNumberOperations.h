#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kAdminCodeNumberSchemaArea = QLatin1StringView("admincodenumber");

// The sort order and the active flag of code_number_types (of the patient area).
QList<Migration> AdminCodeNumberMigrations();
void RegisterAdminCodeNumberFacade(Dispatcher& dispatcher);

} // namespace qor
