#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Procedure register" below "Registers": one node per procedure register; "New procedures register".
class TZVMeasureListItem : public TZVScopeItem {
public:
    explicit TZVMeasureListItem(TScopeItems& collection);
    ~TZVMeasureListItem() override;

    void Populate() override;
    // Asks for the name and adds an active register of it.
    void NewRegister();
    QAction* ActionNewMeasureType() const { return m_newList; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newList = nullptr;
};

// A folder of a procedure register: its sub-folders as nodes and its procedures as rows; "New
// folder", "New procedure" and "Export" (of the whole register).
class TZVMeasureFolderItem : public TZVScopeItem {
public:
    TZVMeasureFolderItem(TScopeItems& collection, int measureListId, int measureItemId);
    ~TZVMeasureFolderItem() override;

    const int MeasureListID;
    const int MeasureItemID; // 0 on the register's own node

    void Populate() override;
    // The entry dialog on a new entry below this node (measureItemId 0) or on an entry; true when
    // it was saved. Facade errors pass on.
    bool EditEntry(bool isFolder, int measureItemId);
    // Asks, refuses an entry with entries under it, deletes; true when the entry is gone.
    bool DeleteEntry(int measureItemId, const QString& question);
    void Export();
    QAction* ActionNewFolder() const { return m_newFolder; }
    QAction* ActionNewMeasure() const { return m_newMeasure; }
    QAction* ActionExport() const { return m_export; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newFolder = nullptr;
    QAction* m_newMeasure = nullptr;
    QAction* m_export = nullptr;
};

// One procedure register: its top-level entries; properties and delete act on the register.
class TZVMeasureRootItem : public TZVMeasureFolderItem {
public:
    TZVMeasureRootItem(TScopeItems& collection, int measureListId, bool active);

    const bool Active;

    // "Properties procedures-register"; the registers are read again after OK.
    void EditProperties();
    // Asks, deletes the register and reads the registers again; never lets the console free the node.
    bool DeleteRegister();
};

} // namespace qor
