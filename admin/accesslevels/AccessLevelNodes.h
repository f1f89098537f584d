#pragma once

#include "AdminLinkNodes.h"
#include "AdminObjectNodes.h"

namespace qor {

// "Accesslevels": one node per access level of the server, "New access level" on its menu. Each
// level has the children the placing node gives it, "Casebook types" without any.
class TZVAccessLevelRootItem : public TZVObjectRootItem {
public:
    using TLevelChildren = std::function<void(TZVObjectScopeItem& level)>;
    explicit TZVAccessLevelRootItem(TScopeItems& collection, const TLevelChildren& children = {});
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

// What every relation node of access levels by name shares: "Accesslevels" with the levels' rows,
// the picker and the level dialog; the owner's linked, add and remove are the caller's.
TAdminLinkKind LinkedAccessLevelsKind();

} // namespace qor
