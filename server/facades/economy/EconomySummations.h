#pragma once

#include "Migrations.h"

namespace qor {

class Dispatcher;

// The version of the economy migration that adds period summations; kept here alone so that it
// can be renumbered.
inline constexpr int kEconomySummationVersion = 15;

// Period summations of closed cash register sessions (shares/facades/EcSummationFacade.h).
Migration EconomySummationMigration();
void RegisterEconomySummationOperations(Dispatcher& dispatcher);

} // namespace qor
