#pragma once

namespace qor {

class Dispatcher;

// The diagnosis a care provider gives in a casebook, put on the claims of the lines the caller is
// the responsible care provider of (shares/facades/economy/EcClaimDiagnosisFacade.h).
void RegisterEconomyClaimDiagnosisOperations(Dispatcher& dispatcher);

} // namespace qor
