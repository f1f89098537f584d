#pragma once

namespace qor {
class Dispatcher;
}

namespace qor::inventory {

// The items with their lookups, registrations, units, pictures and discontinuation, and the
// brand, generic and unit-of-measurement registers.
void RegisterItemOperations(Dispatcher& dispatcher);

} // namespace qor::inventory
