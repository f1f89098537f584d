#pragma once

#include "InventoryUnitNodes.h"

namespace qor {

class TResultItem;

// "Users": the inventory users of a department, rows by name; "Add user".
class TZVInventoryUnitsDepartmentUserItem : public TZVScopeItem {
public:
    TZVInventoryUnitsDepartmentUserItem(TScopeItems& collection, int unitId, int departmentId);
    ~TZVInventoryUnitsDepartmentUserItem() override;

    void Populate() override;
    // The unit's users picked among those not in the department join it; the list is read anew.
    void AddUsers();
    // After the question the user's row goes and the list is read anew.
    void DeleteUser(TResultItem& row);
    TZVInventoryCommand& Module() const { return *m_module; }

private:
    int m_unitId;
    int m_departmentId;
    std::unique_ptr<TZVInventoryCommand> m_module;
};

// "Locations": the storage locations of a department; "Add location".
class TZVInventoryUnitsDepartmentLocationItem : public TZVScopeItem {
public:
    TZVInventoryUnitsDepartmentLocationItem(TScopeItems& collection, int unitId, int departmentId);
    ~TZVInventoryUnitsDepartmentLocationItem() override;

    void Populate() override;
    // The locations (terms of the location list) picked among those not attached are attached.
    void AddLocations();
    TZVInventoryCommand& Module() const { return *m_module; }

private:
    int m_unitId;
    int m_departmentId;
    std::unique_ptr<TZVInventoryCommand> m_module;
};

// A location of a department: the inventory items kept there; "Add inventory".
class TZVLocationItem : public TZVScopeItem {
public:
    TZVLocationItem(TScopeItems& collection, int unitId, int departmentId, int locationId);
    ~TZVLocationItem() override;

    void Populate() override;
    // The active items picked are kept at the location.
    void AddInventoryItems();
    void DeleteLocationItem(TResultItem& row);
    TZVInventoryCommand& Module() const { return *m_module; }

private:
    int m_unitId;
    int m_departmentId;
    int m_locationId;
    std::unique_ptr<TZVInventoryCommand> m_module;
};

} // namespace qor
