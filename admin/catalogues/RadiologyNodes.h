#pragma once

#include "LaboratoryNodes.h"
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

// "Radiology labs" below "Settings": the addresses that are radiology laboratories, by name, with
// the catalogues each offers; "New Radiology lab", "Add radiology catalog", "Alternate active".
class TZVRadiologyLabRootItem : public TZVLaboratoryListItem {
public:
    explicit TZVRadiologyLabRootItem(TScopeItems& collection);
};

using TZVRadiologyLabItem = TZVLaboratoryItem;

} // namespace qor
