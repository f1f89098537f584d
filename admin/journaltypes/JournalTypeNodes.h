#pragma once

#include "AdminLinkNodes.h"
#include "AdminObjectNodes.h"

namespace qor {

// "Casebook types": one node per casebook type of the server, "New casebook type" on its menu.
class TZVJournalTypeRootItem : public TZVObjectRootItem {
public:
    explicit TZVJournalTypeRootItem(TScopeItems& collection);
};

// "Casebook types" below a unit: the casebook types linked to it.
class TZVJournalTypeRootInUnitItem : public TZVLinkRootItem {
public:
    TZVJournalTypeRootInUnitItem(TScopeItems& collection, int unitId);
};

// "Casebook types" below an access level: the types it grants access to, with the access type;
// a new link writes.
class TZVJournalTypeRootInAcc : public TZVLinkRootItem {
public:
    TZVJournalTypeRootInAcc(TScopeItems& collection, int accessLevelId);
};

// "Casebook types" below a share: the casebook types linked to it.
class TZVJournalTypeRootInShare : public TZVLinkRootItem {
public:
    TZVJournalTypeRootInShare(TScopeItems& collection, int shareId);
};

} // namespace qor
