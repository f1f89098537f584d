#pragma once

namespace qor {

class Dispatcher;

// The companies with pending articles or receipts of an economy module (shares/facades/EcCompanyFacade.h).
void RegisterEconomyCompanyOperations(Dispatcher& dispatcher);

} // namespace qor
