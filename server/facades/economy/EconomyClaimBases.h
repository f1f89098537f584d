#pragma once

#include "Migrations.h"

#include <QVariant>

namespace qor {

class Database;
class DemoWriter;
class Dispatcher;

// The agreements' reimbursement figures, claim versions and the claim bases that gather an
// agreement's claims for its payer; the plug-in reports of an economy module.
Migration EconomyClaimBasisMigration();
void RegisterEconomyClaimOperations(Dispatcher& dispatcher);
// The demo module's agreement with the region and the claims of the day's doctor's visits.
void AddClaimDemoData(Database& database, DemoWriter& writer, const QVariant& ecModuleId);

} // namespace qor
