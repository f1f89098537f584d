#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kAdminInPatientSchemaArea = QLatin1StringView("admininpatient");

// The description and the active flag of the in-patient area's wards, rooms and beds.
QList<Migration> AdminInPatientMigrations();
void RegisterAdminInPatientFacade(Dispatcher& dispatcher);

} // namespace qor
