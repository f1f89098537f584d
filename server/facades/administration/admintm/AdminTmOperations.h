#pragma once

namespace qor {

class Dispatcher;

// The console's planner administration (AdminTmFacades.h): AdminTmCode, AdminTmResource,
// AdminTmWaitList and AdminTmUnitSettings. Every operation needs an administrator (197).
void RegisterAdminTmFacades(Dispatcher& dispatcher);

} // namespace qor
