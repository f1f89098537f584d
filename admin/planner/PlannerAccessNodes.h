#pragma once

#include "AdminLinkNodes.h"

namespace qor {

// "Access to Time Managers" below an access level: the units whose planners the level may use.
class TZVTmAccessUnitRootItem : public TZVLinkRootItem {
public:
    TZVTmAccessUnitRootItem(TScopeItems& collection, int accessLevelId);
};

// "Units" below a waiting list: its unit first, then the units it serves as well.
class TZVUnitRootInWaitList : public TZVLinkRootItem {
public:
    TZVUnitRootInWaitList(TScopeItems& collection, int waitListId);
};

// "Accesslevels" below a waiting list: the access levels that may use it.
class TZVAccessLevelRootInWaitList : public TZVLinkRootItem {
public:
    TZVAccessLevelRootInWaitList(TScopeItems& collection, int waitListId);
};

} // namespace qor
