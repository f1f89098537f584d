#pragma once

#include "QorAdminUtils.h"
#include "RegisterListNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

class DataSet;

// "Aid/Provision registers" below "Registers": one node per register by name, inactive ones
// too.
class TZVAidProvRegRootItem : public TZVRegisterListRootItem {
public:
    explicit TZVAidProvRegRootItem(TScopeItems& collection);
    void Populate() override;
};

// The register dialog on the register, or on a new aid register for 0; true when it was saved.
bool EditAidProvReg(int aidProvRegId, const QString& serverName, const QString& ticket);

// One aid or provision register: its articles by name; "New item" and "Export".
class TZVAidProvRegItem : public TZVScopeItem {
public:
    TZVAidProvRegItem(TScopeItems& collection, int aidProvRegId);
    ~TZVAidProvRegItem() override;

    int AidProvRegID() const { return m_aidProvRegId; }
    void Populate() override;
    // The article dialog on the article, or on new ones for 0; true when it closed with OK.
    bool EditItem(int aidProvRegItemId);
    void ItemProperties(TResultItem& row);
    // Asks and deletes the article and takes its row out.
    void DeleteItem(TResultItem& row);
    // The row of an article the dialog saved with "&Apply".
    void ItemSaved(int aidProvRegItemId);
    void RegisterProperties();
    // Asks and deletes the register, or offers to inactivate one in use; true when the node is to go.
    bool DeleteRegister();
    QAction* ActionNewItem() const { return m_newItem; }
    QAction* ActionExport() const { return m_export; }

private:
    TResultItem& AddRow(DataSet& article);
    void RefreshRoot();

    int m_aidProvRegId;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newItem = nullptr;
    QAction* m_export = nullptr;
};

} // namespace qor
