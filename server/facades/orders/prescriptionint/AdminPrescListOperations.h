#pragma once

namespace qor {

class Dispatcher;

// The co-class "AdminPrescList" (AdminPrescListFacade.h) on this area's drug forms, registers and
// drugs, for administrators only (197).
void RegisterAdminPrescListFacade(Dispatcher& dispatcher);

} // namespace qor
