#pragma once

#include "InventoryRows.h"

namespace qor {
class Dispatcher;
}

namespace qor::inventory {

// The code and brand of the item of a row of the table: InventoryCode, BrandName.
QList<Joined> ItemNamesOf(const char* table);

// The items with their lookups, registrations, units, pictures and discontinuation, and the
// brand, generic and unit-of-measurement registers.
void RegisterItemOperations(Dispatcher& dispatcher);
// The suppliers and the items they supply.
void RegisterSupplierOperations(Dispatcher& dispatcher);

} // namespace qor::inventory
