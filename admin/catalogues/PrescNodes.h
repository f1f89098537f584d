#pragma once

#include "QorAdminUtils.h"
#include "RegisterListNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Drug forms" below "Registers": every drug form by abbreviation; "New form".
class TZVPrescFormRootItem : public TZVScopeItem {
public:
    explicit TZVPrescFormRootItem(TScopeItems& collection);
    ~TZVPrescFormRootItem() override;

    void Populate() override;
    // The form dialog on the form, or on a new one for 0; true when it was saved. Facade errors pass on.
    bool EditForm(int prescFormId);
    void FormProperties(TResultItem& row);
    // Asks and deletes the form; a form in use is refused with a message and its row stays.
    void DeleteForm(TResultItem& row);
    QAction* ActionNewForm() const { return m_newForm; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newForm = nullptr;
};

// "Drug registers" below "Registers": one node per register, inactive ones too.
class TZVPrescRegRootItem : public TZVRegisterListRootItem {
public:
    explicit TZVPrescRegRootItem(TScopeItems& collection);
    void Populate() override;
};

// The register dialog on the register, or on a new one for 0; true when it was saved.
bool EditPrescReg(int prescRegId, const QString& serverName, const QString& ticket);

// One drug register: its drugs by name; "New drug" and "Export".
class TZVPrescRegItem : public TZVScopeItem {
public:
    TZVPrescRegItem(TScopeItems& collection, int prescRegId);
    ~TZVPrescRegItem() override;

    int PrescRegID() const { return m_prescRegId; }
    void Populate() override;
    // The drug dialog on the drug, or on a new one for 0; a saved drug belongs to this register.
    bool EditDrug(int prescItemId);
    void DrugProperties(TResultItem& row);
    // Asks and deletes the drug and takes its row out.
    void DeleteDrug(TResultItem& row);
    void RegisterProperties();
    // Asks and deletes the register; true when the node is to go.
    bool DeleteRegister();
    QAction* ActionNewDrug() const { return m_newDrug; }
    QAction* ActionExport() const { return m_export; }

private:
    int m_prescRegId;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newDrug = nullptr;
    QAction* m_export = nullptr;
};

} // namespace qor
