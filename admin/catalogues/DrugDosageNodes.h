#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Shortdosage expressions" below "Registers": one row per expression, known by its short
// dosage; "New dosage", "Export" and "Import".
class TZVDrugDosageRootItem : public TZVScopeItem {
public:
    explicit TZVDrugDosageRootItem(TScopeItems& collection);
    ~TZVDrugDosageRootItem() override;

    void Populate() override;
    // The dialog on the expression of that short dosage, or on a new one for an empty text;
    // true when it was saved. Facade errors pass on.
    bool EditDosage(const QString& shortDosage);
    void DosageProperties(TResultItem& row);
    void DeleteDosage(TResultItem& row);
    QAction* ActionNewDosage() const { return m_newDosage; }
    QAction* ActionExport() const { return m_export; }
    QAction* ActionImport() const { return m_import; }

private:
    // A save the server refused for a taken short dosage says so; other failures pass on.
    void SavingShowingRefusal(const QString& shortDosage);

    std::unique_ptr<QMenu> m_menu;
    QAction* m_newDosage = nullptr;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
};

} // namespace qor
