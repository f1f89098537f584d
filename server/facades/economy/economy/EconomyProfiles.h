#pragma once

#include "EconomyCodeSystems.h"
#include "Migrations.h"

namespace qor {

class Dispatcher;

// The version of the economy migration that adds the profiles' members, fee calculations and
// summation types.
inline constexpr int kEconomyProfileVersion = kEconomyCodeSystemVersion + 1;

// Application profiles with the articles and article lists they include, reimbursement unit
// prices, fee calculations and summation types of the console (shares/facades/economy/EcProfileFacade.h).
Migration EconomyProfileMigration();
void RegisterEconomyProfileOperations(Dispatcher& dispatcher);

} // namespace qor
