#pragma once

#include "AdminLinkNodes.h"
#include "AdminObjectNodes.h"

namespace qor {

// "Casebook types": one node per casebook type of the server, "New casebook type" on its menu.
// The placing node gives each type's children (the units and access levels linked to it).
class TZVJournalTypeRootItem : public TZVObjectRootItem {
public:
    using TTypeChildren = std::function<void(TZVObjectScopeItem& type)>;
    TZVJournalTypeRootItem(TScopeItems& collection, const TTypeChildren& children);
};

// "Casebook types" below a unit: the casebook types linked to it.
class TZVJournalTypeRootInUnitItem : public TZVLinkRootItem {
public:
    TZVJournalTypeRootInUnitItem(TScopeItems& collection, int unitId);
};

// "Casebook types" below a share: the casebook types linked to it.
class TZVJournalTypeRootInShare : public TZVLinkRootItem {
public:
    TZVJournalTypeRootInShare(TScopeItems& collection, int shareId);
};

// What every relation node of casebook types shares: "Casebook types" with the types' rows, the
// picker and the type dialog; the owner's linked, add and remove are the caller's.
TAdminLinkKind LinkedJournalTypesKind();

} // namespace qor
