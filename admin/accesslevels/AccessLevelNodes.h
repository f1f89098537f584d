#pragma once

#include "AdminLinkNodes.h"
#include "AdminObjectNodes.h"

namespace qor {

// "Accesslevels": one node per access level of the server, "New access level" on its menu.
class TZVAccessLevelRootItem : public TZVObjectRootItem {
public:
    explicit TZVAccessLevelRootItem(TScopeItems& collection);
};

// "Accesslevels" below a casebook type: the levels linked to it with their access type.
class TZVAccessLevelRootInJournalType : public TZVLinkRootItem {
public:
    TZVAccessLevelRootInJournalType(TScopeItems& collection, int journalTypeId);
};

} // namespace qor
