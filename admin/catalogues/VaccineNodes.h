#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Vaccines" below "Registers" with the active vaccines and its child "Inactive" with the others,
// in the register's order; "New vaccine", "Export" and "Import" on both.
class TVaccineRootItem : public TZVScopeItem {
public:
    TVaccineRootItem(TScopeItems& collection, bool inactive = false);
    ~TVaccineRootItem() override;

    void Populate() override;
    // The vaccine dialog on the vaccine, or on a new active one for 0; saves on OK and refreshes
    // this node. A failure is shown.
    void EditVaccine(int vaccineId);
    // Asks and deletes the vaccine, then refreshes this node.
    void DeleteVaccine(TResultItem& row);
    QAction* ActionNewVaccine() const { return m_newVaccine; }
    QAction* ActionExport() const { return m_export; }
    QAction* ActionImport() const { return m_import; }

private:
    bool m_inactive;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newVaccine = nullptr;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
};

} // namespace qor
