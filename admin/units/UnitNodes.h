#pragma once

#include "AdminObjectNodes.h"

namespace qor {

// "Units": one node per unit of the server, "New unit" on its menu.
class TZVUnitRootItem : public TZVObjectRootItem {
public:
    explicit TZVUnitRootItem(TScopeItems& collection);
};

} // namespace qor
