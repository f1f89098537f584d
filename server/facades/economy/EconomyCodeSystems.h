#pragma once

#include "Migrations.h"

namespace qor {

class Dispatcher;

// The version of the economy migration that adds the code systems and code
// values.
inline constexpr int kEconomyCodeSystemVersion = 9;

// The code systems an economy module and its item types use, the patient code
// systems of a module, and the code values its cash registers, payment items,
// care providers, economy units, articles, care units and items carry
// (shares/facades/EcCodeSystemFacade.h).
Migration EconomyCodeSystemMigration();
void RegisterEconomyCodeSystemOperations(Dispatcher& dispatcher);

} // namespace qor
