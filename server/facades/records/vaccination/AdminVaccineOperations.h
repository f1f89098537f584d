#pragma once

namespace qor {

class Dispatcher;

// The co-class "AdminVaccine" (AdminVaccineFacade.h) on this area's vaccine register, for
// administrators only (197).
void RegisterAdminVaccineFacade(Dispatcher& dispatcher);

} // namespace qor
