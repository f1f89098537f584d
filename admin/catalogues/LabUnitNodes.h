#pragma once

#include "AdminLinkNodes.h"

namespace qor {

// "Laboratories" below a unit: the laboratories the unit orders from, inactive ones with their
// own image; "Add laboratory" offers every laboratory not linked yet.
class TZVLabUnitRootItem : public TZVLinkRootItem {
public:
    TZVLabUnitRootItem(TScopeItems& collection, int unitId);
};

// A laboratory row of a unit.
using TZVLabUnitItem = TZVLinkResultItem;

} // namespace qor
