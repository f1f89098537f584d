#pragma once

#include "Migrations.h"

#include <QVariant>

namespace qor {

class Database;
class Dispatcher;

// The version of the economy migration that adds the code systems and code values.
inline constexpr int kEconomyCodeSystemVersion = 12;

// The code systems an economy module and its item types use, the patient code systems of a module,
// and the code values its cash registers, payment items, care providers, economy units, articles,
// care units and items carry (shares/facades/economy/EcCodeSystemFacade.h).
Migration EconomyCodeSystemMigration();
void RegisterEconomyCodeSystemOperations(Dispatcher& dispatcher);
// The demo module's code system with the demo cash register's value, and its profile, unit price,
// fee calculation and summation type.
void AddEconomyAdminDemoData(Database& database, const QVariant& module, const QVariant& cashRegister);

} // namespace qor
