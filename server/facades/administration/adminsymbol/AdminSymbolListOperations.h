#pragma once

namespace qor {

class Dispatcher;

// AdminSymbolList (AdminSymbolListFacade.h) on the symbol catalogue: reading needs an
// administrator, saving a system administrator (197).
void RegisterAdminSymbolListFacade(Dispatcher& dispatcher);

} // namespace qor
