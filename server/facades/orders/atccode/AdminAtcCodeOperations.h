#pragma once

namespace qor {

class Dispatcher;

// AdminATCCode (AdminATCCodeFacade.h) over the ATC code register: reading needs an
// administrator, saving a system administrator (197).
void RegisterAdminAtcCodeFacade(Dispatcher& dispatcher);

} // namespace qor
