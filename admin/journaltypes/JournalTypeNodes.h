#pragma once

#include "AdminObjectNodes.h"

namespace qor {

// "Casebook types": one node per casebook type of the server, "New casebook type" on its menu.
class TZVJournalTypeRootItem : public TZVObjectRootItem {
public:
    explicit TZVJournalTypeRootItem(TScopeItems& collection);
};

} // namespace qor
