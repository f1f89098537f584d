#pragma once

#include "AdminLinkNodes.h"

namespace qor {

// "Units" of a cash register: the care unit it stands at. Adding a unit moves the register there.
class TZVUnitRootInEcCashRegItem : public TZVLinkRootItem {
public:
    TZVUnitRootInEcCashRegItem(TScopeItems& collection, int ecCashRegId);
};

} // namespace qor
