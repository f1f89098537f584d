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

} // namespace qor
