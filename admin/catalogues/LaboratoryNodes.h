#pragma once

#include "AdminFacades.h"
#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// One kind of laboratory list below "Settings": addresses of the register that are laboratories
// and the catalogues each offers, read and written through the kind's facade.
struct TLaboratoryKind {
    QString text;          // of the root node
    int image = 0;         // of the root and of an active laboratory
    int inactiveImage = 0; // of an inactive laboratory
    QString newCommand;    // "New laboratory"
    const char* newName;   // its object name
    QString addCommand;    // "Add analysis register"
    const char* addName;
    QString catalogLabel;   // the add-items dialog's label
    QString deleteQuestion; // with %1 for the laboratory's name
    TRemoteFacade (*createFacade)(const QString& serverName);
    // AddressID, Name, Address1, Active of every laboratory, by name.
    FacadeOp<FacadeDataSet()> laboratories;
    FacadeOp<void(int addressId, bool active)> setLaboratory;
    FacadeOp<void(int addressId)> deleteLaboratory;
    // CatID, Name of every catalogue; CatID, Name, Description, Active of a laboratory's.
    FacadeOp<FacadeDataSet()> catalogs;
    FacadeOp<FacadeDataSet(int addressId)> laboratoryCatalogs;
    FacadeOp<void(int addressId, int catId)> addCatalog;
    FacadeOp<void(int addressId, int catId)> removeCatalog;
};

// The list: one laboratory node per laboratory, by name; "New ..." makes an address of the
// register one.
class TZVLaboratoryListItem : public TZVScopeItem {
public:
    TZVLaboratoryListItem(TScopeItems& collection, const TLaboratoryKind& kind);
    ~TZVLaboratoryListItem() override;

    void Populate() override;
    // The address picker; the address chosen becomes an active laboratory.
    void NewLab();
    QAction* ActionNewLab() const { return m_newLab; }

private:
    const TLaboratoryKind& m_kind;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newLab = nullptr;
};

// One laboratory with the catalogues it offers as rows; "Add ..." and "Alternate active".
// Delete makes the address no laboratory; a row's delete unlinks its catalogue.
class TZVLaboratoryItem : public TZVScopeItem {
public:
    TZVLaboratoryItem(TScopeItems& collection, const TLaboratoryKind& kind, int addressId, bool active);
    ~TZVLaboratoryItem() override;

    const int AddressID;
    const bool Active; // as read at the last populate of the list

    void Populate() override;
    // The add-items dialog on the catalogues not linked yet; links the ones picked, then
    // refreshes (also after Cancel).
    void AddCatalogs();
    // Switches the laboratory's active mark and reads the laboratories again.
    void AlternateActive();
    QAction* ActionAddCatalog() const { return m_addCatalog; }
    QAction* ActionAlternateActive() const { return m_alternateActive; }

private:
    bool RemoveCatalog(const TResultItem& row);
    bool DeleteLab();
    TRemoteFacade Remote() const;

    const TLaboratoryKind& m_kind;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_addCatalog = nullptr;
    QAction* m_alternateActive = nullptr;
};

// "Laboratories" below "Settings": the laboratories of the lab module with the analysis
// registers each offers.
class TZVLaboratotyRootItem : public TZVLaboratoryListItem {
public:
    explicit TZVLaboratotyRootItem(TScopeItems& collection);
};

using TZVLaboratotyItem = TZVLaboratoryItem;

} // namespace qor
