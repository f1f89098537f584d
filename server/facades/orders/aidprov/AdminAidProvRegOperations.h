#pragma once

namespace qor {

class Dispatcher;

// The co-class "AdminAidProvReg" (AdminAidProvRegFacade.h) on this area's article registers, for
// administrators only (197).
void RegisterAdminAidProvRegFacade(Dispatcher& dispatcher);

} // namespace qor
