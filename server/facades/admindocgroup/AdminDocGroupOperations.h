#pragma once

namespace qor {

class Dispatcher;

// AdminDocGroup (AdminDocGroupFacade.h), for administrators only (197): the document template
// groups of the casebook types and the templates each holds, on the document area's tables.
void RegisterAdminDocGroupFacade(Dispatcher& dispatcher);

} // namespace qor
