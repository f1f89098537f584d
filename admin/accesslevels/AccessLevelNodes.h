#pragma once

#include "AdminObjectNodes.h"

namespace qor {

// "Accesslevels": one node per access level of the server, "New access level" on its menu.
class TZVAccessLevelRootItem : public TZVObjectRootItem {
public:
    explicit TZVAccessLevelRootItem(TScopeItems& collection);
};

} // namespace qor
