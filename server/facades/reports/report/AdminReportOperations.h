#pragma once

namespace qor {

class Dispatcher;

// The co-class "AdminReport" (AdminReportFacade.h): the printout definitions and document forms
// of this area as the console lists and exports them, for administrators only (197).
void RegisterAdminReportFacade(Dispatcher& dispatcher);

} // namespace qor
