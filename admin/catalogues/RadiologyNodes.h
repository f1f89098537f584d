#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// The catalogue dialog on the catalogue (a new active one for a negative id) of the node's
// server; saves on OK and says whether it did. Facade errors pass on.
bool EditRadiologyCatalog(const TZVScopeItem& node, int catId);

// "Radiology catalog" below "Registers": one node per catalogue, in the server's order; "New
// radiology register".
class TZVRadiologyListItem : public TZVScopeItem {
public:
    explicit TZVRadiologyListItem(TScopeItems& collection);
    ~TZVRadiologyListItem() override;

    void Populate() override;
    QAction* ActionNewCatalog() const { return m_newCatalog; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newCatalog = nullptr;
};

// A folder of a radiology catalogue: its folders as nodes and its examination types as rows;
// "New folder" and "New examination type" add them here, "Export" writes the whole catalogue.
class TZVRadiologyFolderItem : public TZVScopeItem {
public:
    TZVRadiologyFolderItem(TScopeItems& collection, int catId, int itemId);
    ~TZVRadiologyFolderItem() override;

    const int CatID;
    const int ItemID; // 0 on the catalogue's own node

    void Populate() override;
    // The item dialog on a new item in this node (itemId 0) or on an item; saves on OK and says
    // whether it did. Facade errors pass on.
    bool EditItem(bool isFolder, int itemId);
    // Asks, deletes the item; true when it is gone or was gone already. A failure is shown.
    bool DeleteItem(int itemId, const QString& question);
    QAction* ActionNewFolder() const { return m_newFolder; }
    QAction* ActionNewExamination() const { return m_newExamination; }
    QAction* ActionExport() const { return m_export; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newFolder = nullptr;
    QAction* m_newExamination = nullptr;
    QAction* m_export = nullptr;
};

// One radiology catalogue: its top-level items; properties and delete act on the catalogue.
class TZVRadiologyRootItem : public TZVRadiologyFolderItem {
public:
    TZVRadiologyRootItem(TScopeItems& collection, int catId, bool active);

    const bool Active;

    // Asks, deletes the catalogue and reads the catalogues again; never lets the console free
    // the node.
    bool DeleteCatalog();
};

// "Radiology labs" below "Settings": the addresses that are radiology laboratories, by name;
// "New Radiology lab" makes an address of the register one.
class TZVRadiologyLabRootItem : public TZVScopeItem {
public:
    explicit TZVRadiologyLabRootItem(TScopeItems& collection);
    ~TZVRadiologyLabRootItem() override;

    void Populate() override;
    // The address picker; the address chosen becomes an active laboratory.
    void NewLab();
    QAction* ActionNewLab() const { return m_newLab; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newLab = nullptr;
};

// One radiology laboratory with the catalogues it offers as rows; "Add radiology catalog" and
// "Alternate active". Delete makes the address no laboratory; a row's delete unlinks its catalogue.
class TZVRadiologyLabItem : public TZVScopeItem {
public:
    TZVRadiologyLabItem(TScopeItems& collection, int addressId, bool active);
    ~TZVRadiologyLabItem() override;

    const int AddressID;
    const bool Active; // as read at the last populate of "Radiology labs"

    void Populate() override;
    // The add-items dialog on the catalogues not linked yet; links the ones picked.
    void AddCatalogs();
    // Switches the laboratory's active mark and reads the laboratories again.
    void AlternateActive();
    QAction* ActionAddCatalog() const { return m_addCatalog; }
    QAction* ActionAlternateActive() const { return m_alternateActive; }

private:
    bool RemoveCatalog(const TResultItem& row);
    bool DeleteLab();

    std::unique_ptr<QMenu> m_menu;
    QAction* m_addCatalog = nullptr;
    QAction* m_alternateActive = nullptr;
};

} // namespace qor
