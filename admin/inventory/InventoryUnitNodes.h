#pragma once

#include "CommandModule.h"
#include "QorAdminUtils.h"

#include <memory>

class QAction;

namespace qor {

// A context menu of a command, and of further ones where a node has more.
class TZVInventoryCommand : public TZVCommandModule {
public:
    TZVInventoryCommand(const QString& menuName, const QString& actionName, const QString& caption);

    QAction* AddFurther(const QString& actionName, const QString& caption) { return AddCommand(actionName, caption); }

    QAction* const Action;
};

// "Inventory units": one node per unit with an inventory settings row; "Add unit".
class TZVInventoryUnitsRootItem : public TZVScopeItem {
public:
    explicit TZVInventoryUnitsRootItem(TScopeItems& collection);
    ~TZVInventoryUnitsRootItem() override;

    void Populate() override;
    // The units picked among those that are no inventory units get their default settings row.
    void AddUnit();
    TZVInventoryCommand& Module() const { return *m_module; }

private:
    std::unique_ptr<TZVInventoryCommand> m_module;
};

// An inventory unit: its departments, items, price categories and code-system links; deleting it removes its users, departments
// and settings.
class TZVInventoryUnitsUnitRootItem : public TZVScopeItem {
public:
    TZVInventoryUnitsUnitRootItem(TScopeItems& collection, int unitId);

    int UnitID() const { return m_unitId; }
    void Populate() override;
    // After the question the unit's rows are deleted; the node goes even when that failed.
    bool DeleteUnit();
    // The unit's settings dialog; the node is refreshed when it saved.
    void ShowProperties();

private:
    int m_unitId;
};

// "Inventory price category": one node per price category, each showing the unit's prices of it.
class TZVInventoryPriceRoot : public TZVScopeItem {
public:
    TZVInventoryPriceRoot(TScopeItems& collection, int unitId);

    void Populate() override;

private:
    int m_unitId;
};

// "Department": the inventory departments of a unit; "Add department".
class TZVInventoryUnitsDepartmentRoot : public TZVScopeItem {
public:
    TZVInventoryUnitsDepartmentRoot(TScopeItems& collection, int unitId);
    ~TZVInventoryUnitsDepartmentRoot() override;

    void Populate() override;
    // The departments picked among those not tied to the unit are tied to it.
    void AddDepartments();
    TZVInventoryCommand& Module() const { return *m_module; }

private:
    int m_unitId;
    std::unique_ptr<TZVInventoryCommand> m_module;
};

// A department of a unit, its code in the second column; deleting it unties it and its users.
class TZVInventoryUnitsDepartmentItem : public TZVScopeItem {
public:
    TZVInventoryUnitsDepartmentItem(TScopeItems& collection, int unitId, int departmentId);

    int DepartmentID() const { return m_departmentId; }
    // Its users, reorder items and locations.
    void Populate() override;
    bool DeleteDepartment();

private:
    int m_unitId;
    int m_departmentId;
};

} // namespace qor
