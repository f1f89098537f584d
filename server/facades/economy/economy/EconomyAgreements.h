#pragma once

#include "FacadeOp.h"
#include "Migrations.h"

namespace qor {

class CallContext;
class Dispatcher;

// The version of the economy migration that adds the agreements' accumulation start and reset year;
// kept here alone so that it can be renumbered.
inline constexpr int kEconomyAgreementVersion = 14;

// The agreements of the console and the economy units under them (shares/facades/economy/EcAgreementFacade.h).
Migration EconomyAgreementMigration();
Migration EconomyAgreementSettingsMigration();
Migration EconomyAgreementWithoutIdMigration();
void RegisterEconomyAgreementOperations(Dispatcher& dispatcher);
// The economy units under the agreement by name: EcUnitID, Name. The caller checks the rights.
FacadeDataSet AgreementUnits(CallContext& context, int ecContractId);

} // namespace qor
