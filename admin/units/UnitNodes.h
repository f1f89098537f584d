#pragma once

#include "AdminLinkNodes.h"
#include "AdminObjectNodes.h"

namespace qor {

// "Units": one node per unit of the server, "New unit" on its menu.
class TZVUnitRootItem : public TZVObjectRootItem {
public:
    explicit TZVUnitRootItem(TScopeItems& collection);
};

// "Units" below a casebook type: the units linked to it.
class TZVUnitRootInJournalTypeItem : public TZVLinkRootItem {
public:
    TZVUnitRootInJournalTypeItem(TScopeItems& collection, int journalTypeId);
};

// What every relation node of units shares: "Units" with the units' rows and addresses, the unit
// picker and the unit dialog; the owner's linked, add and remove are the caller's.
TAdminLinkKind LinkedUnitsKind();

} // namespace qor
