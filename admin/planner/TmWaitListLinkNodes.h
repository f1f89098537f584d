#pragma once

#include "AdminLinkNodes.h"

namespace qor {

// "Waitinglist" below a unit: the waiting lists the unit is linked to, "Add waitinglist" on its
// menu, a row's properties the waiting-list dialog.
class TZVTmWaitListRootInUnitItem : public TZVLinkRootItem {
public:
    TZVTmWaitListRootInUnitItem(TScopeItems& collection, int unitId);
};

// "Waitinglist" below an access level: the waiting lists the level may use, "Add waitinglist" on
// its menu, a row's properties the waiting-list dialog.
class TZVTmWaitListRootInAccItem : public TZVLinkRootItem {
public:
    TZVTmWaitListRootInAccItem(TScopeItems& collection, int accessLevelId);
};

} // namespace qor
