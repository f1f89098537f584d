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

// "Casebook types" below an access level: the types it grants access to, with the access type;
// a new link writes.
class TZVJournalTypeRootInAcc : public TZVLinkRootItem {
public:
    TZVJournalTypeRootInAcc(TScopeItems& collection, int accessLevelId);
};

} // namespace qor
