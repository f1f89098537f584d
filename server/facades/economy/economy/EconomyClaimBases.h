#pragma once

#include "Migrations.h"

#include <QVariant>

namespace qor {

class DemoWriter;
class Dispatcher;

// The agreements' reimbursement figures, claim versions and the claim bases that gather an
// agreement's claims for its payer; the plug-in reports of an economy module.
Migration EconomyClaimBasisMigration();
void RegisterEconomyClaimOperations(Dispatcher& dispatcher);
// The region's agreement of the demo module. The module's application keeps no claims, so the
// agreement holds none until the module is made a private care one.
void AddDemoAgreement(DemoWriter& writer, const QVariant& ecModuleId);

} // namespace qor
