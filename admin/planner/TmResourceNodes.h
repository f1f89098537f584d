#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// A planner resource in a resource node's list.
class TZVTmResourceItem : public TZVResultItem {
public:
    TZVTmResourceItem(TResultItems& collection, int resourceId) : TZVResultItem(collection), m_resourceId(resourceId) {}
    int TmResourceID() const { return m_resourceId; }

private:
    int m_resourceId;
};

// The resources of a unit. "Planner resources" lists the unit's own active ones, with "New
// planner resource", and has the children "Inactive" (its own inactive ones) and "Shared" (the
// active ones of other units shared to it, with "Add planner resource"). Rows of the first two are
// edited and deleted; a row of "Shared" is only unshared from the unit.
class TZVTmResourceRootItem : public TZVScopeItem {
public:
    enum class TListing { Own, Inactive, Shared };

    TZVTmResourceRootItem(TScopeItems& collection, int unitId, TListing listing = TListing::Own);
    ~TZVTmResourceRootItem() override;

    int UnitID() const { return m_unitId; }
    bool Inactive() const { return m_listing == TListing::Inactive; }
    bool Shared() const { return m_listing == TListing::Shared; }
    void Populate() override;

    // "New planner resource": the dialog on a new active resource of the unit; OK saves it and
    // refreshes the node. Failures are shown.
    void NewResource();
    // "Add planner resource": the picker that shares other units' resources; OK refreshes.
    void AddSharedResources();
    // The dialog on the row's resource with the units it is shared to; OK saves and refreshes.
    void EditResource(const TZVTmResourceItem& row);
    // Deletes the row's resource after a question (the server refuses one in use) and refreshes.
    void DeleteResource(const TZVTmResourceItem& row);
    // Unshares the row's resource from the unit after a question and refreshes.
    void RemoveSharedResource(const TZVTmResourceItem& row);

    QAction* ActionNew() const { return m_new; }
    QAction* ActionAdd() const { return m_add; }

private:
    bool Lists(bool active, int ownedBy) const;

    int m_unitId;
    TListing m_listing;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_new = nullptr;
    QAction* m_add = nullptr;
};

} // namespace qor
