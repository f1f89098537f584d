#pragma once

#include "Migrations.h"

namespace qor {

class Dispatcher;

// The agreements' reimbursement figures, claim versions and the claim bases that gather an
// agreement's claims for its payer; the plug-in reports of an economy module.
Migration EconomyClaimBasisMigration();
void RegisterEconomyClaimOperations(Dispatcher& dispatcher);

} // namespace qor
