#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Diagnoses-register" below "Registers": one node per diagnosis register; "New register".
class TZVDiaRegisterItem : public TZVScopeItem {
public:
    explicit TZVDiaRegisterItem(TScopeItems& collection);
    ~TZVDiaRegisterItem() override;

    void Populate() override;
    // Asks for the name and adds an active register of it.
    void NewRegister();
    QAction* ActionNewList() const { return m_newList; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newList = nullptr;
};

// One diagnosis register: its top folders; properties, delete, "New folder" and "Export".
class TZVDiaListItem : public TZVScopeItem {
public:
    TZVDiaListItem(TScopeItems& collection, int diaListId);
    ~TZVDiaListItem() override;

    const int DiaListID;

    void Populate() override;
    void NewFolder();
    void Export();
    // "Properties diagnoses-register" on the register; the registers are read again after OK.
    void EditProperties();
    // Asks, deletes the register and reads the registers again; never lets the console free the node.
    bool DeleteRegister();
    QAction* ActionNewFolder() const { return m_newFolder; }
    QAction* ActionExport() const { return m_export; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newFolder = nullptr;
    QAction* m_export = nullptr;
};

// One folder of a register: its sub-folders as nodes and its diagnoses as rows, edited in the
// diagnosis editor and deleted with their links.
class TZVDiaFolderItem : public TZVCatalogueRootItem {
public:
    TZVDiaFolderItem(TScopeItems& collection, int diaListId, int diaFolderId);
    ~TZVDiaFolderItem() override;

    const int DiaListID;
    const int DiaFolderID;

    int Key() const override { return DiaFolderID; }
    void Populate() override;
    void NewFolder();
    void NewDiagnosis();
    // The folder dialog on the folder; its parent is read again after OK.
    void EditFolder();
    // A folder that holds nothing goes after a question; true when it went.
    bool DeleteFolder();
    // Asks, naming the diagnoses linked with it, removes those links and the diagnosis.
    void DeleteDiagnosis(const TZVCatalogueItem& row);
    bool EditDiagnosis(int diaItemId);
    QAction* ActionNewFolder() const { return m_newFolder; }
    QAction* ActionNewItem() const { return m_newItem; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newFolder = nullptr;
    QAction* m_newItem = nullptr;
};

} // namespace qor
