#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Laboratories" below "Settings": the addresses that are laboratories, by name; "New
// laboratory" makes an address of the register one.
class TZVLaboratotyRootItem : public TZVScopeItem {
public:
    explicit TZVLaboratotyRootItem(TScopeItems& collection);
    ~TZVLaboratotyRootItem() override;

    void Populate() override;
    // The address picker; the address chosen becomes an active laboratory.
    void NewLaboratory();
    QAction* ActionNewLaboratory() const { return m_newLaboratory; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newLaboratory = nullptr;
};

// A register row of a laboratory.
class TZVLaboratotyCatalogItem : public TZVResultItem {
public:
    TZVLaboratotyCatalogItem(TResultItems& collection, int catId, int addressId);
    const int CatID;
    const int AddressID;
};

// One laboratory with the analysis registers it offers as rows; "Add analysis register" and
// "Alternate active". Delete makes the address no laboratory; a row's delete unlinks its register.
class TZVLaboratotyItem : public TZVScopeItem {
public:
    TZVLaboratotyItem(TScopeItems& collection, int addressId, bool active);
    ~TZVLaboratotyItem() override;

    const int AddressID;
    const bool Active; // as read at the last populate of "Laboratories"

    void Populate() override;
    // The add-items dialog on the registers not linked yet; links the ones picked, then
    // refreshes (also after Cancel).
    void AddCatalogs();
    // Switches the laboratory's active mark and reads the laboratories again.
    void AlternateActive();
    QAction* ActionAddCatalog() const { return m_addCatalog; }
    QAction* ActionAlternateActive() const { return m_alternateActive; }

private:
    void RemoveCatalog(const TResultItem& row);
    bool DeleteLaboratory();

    std::unique_ptr<QMenu> m_menu;
    QAction* m_addCatalog = nullptr;
    QAction* m_alternateActive = nullptr;
};

} // namespace qor
