#pragma once

#include "AdminLinkNodes.h"

namespace qor {

// "Integrated software" below a unit: the external modules the unit offers; its command adds
// modules of the register, deleting a row removes the module from the unit.
class TZVExtModuleUnitRootItem : public TZVLinkRootItem {
public:
    TZVExtModuleUnitRootItem(TScopeItems& collection, int unitId);
};

} // namespace qor
