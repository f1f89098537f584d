#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

namespace qor {

class Dispatcher;

// The growth rows on the data-row engine (growth_rows), listed with the server's data-row engines.
const DataRowEngine& GrowthEngine();

// The growth operations beyond the data-row engine's (GrowthFacade.h): the parents' data of a
// patient, read and saved, and the day's bookings and contacts of the session's user.
void RegisterGrowthFacade(Dispatcher& dispatcher);

// The parents' data (growth_parents), after the patients.
QList<Migration> GrowthMigrations();

} // namespace qor
