#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// A unit that has web booking settings.
class TZVTmUnitSettingsItem : public TZVResultItem {
public:
    TZVTmUnitSettingsItem(TResultItems& collection, int unitId) : TZVResultItem(collection), m_unitId(unitId) {}
    int UnitID() const { return m_unitId; }

private:
    int m_unitId;
};

// "eBooking settings": the units with web booking settings. "Add Unit" gives the picked units
// settings, a row's properties edit them, deleting a row removes them.
class TZVTmUnitSettingsRootItem : public TZVScopeItem {
public:
    explicit TZVTmUnitSettingsRootItem(TScopeItems& collection);
    ~TZVTmUnitSettingsRootItem() override;

    void Populate() override;
    // The units without settings offered; each chosen one that still has none gets a row of its
    // own (the server fills the rest); the node is refreshed. Failures are shown.
    void AddUnits();
    // The settings dialog on the unit's one row; the node is refreshed after it.
    void EditSettings(const TZVTmUnitSettingsItem& row);
    // Removes the unit's settings after a question; failures are shown and the row stays.
    void RemoveSettings(const TZVTmUnitSettingsItem& row);

    QAction* ActionAddUnit() const { return m_addUnit; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_addUnit = nullptr;
};

} // namespace qor
