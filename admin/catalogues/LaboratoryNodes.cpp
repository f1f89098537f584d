#include "LaboratoryNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminLabListFacade.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "LaboratoryImages.h"
#include "MessageDialogs.h"
#include "RegisterDialogs.h"
#include "SnapinData.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

namespace facade = AdminLabListFacade;

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVLabModule", text);
}

TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminLabList::CreateRemote(node.GetServerName());
}

} // namespace

TZVLaboratotyRootItem::TZVLaboratotyRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Laboratories"));
    SetImageIndex(kImageLaboratory);
    SetOpenImageIndex(kImageLaboratory);
    SetHasChildren(true);
    Columns = {{Translated("Name"), 250}, {Translated("Address 1"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_newLaboratory = AddMenuAction(*m_menu, Translated("New laboratory"), "miNewLaboratory");
    QObject::connect(m_newLaboratory, &QAction::triggered, m_menu.get(),
                     [this] { RunShowingFailure([this] { NewLaboratory(); }); });
    ContextMenu = m_menu.get();
}

TZVLaboratotyRootItem::~TZVLaboratotyRootItem() = default;

void TZVLaboratotyRootItem::Populate()
{
    const FacadeDataSet labs = Remote(*this).Call(GetSessionTicket(), facade::GetLaboratories);
    for (labs->First(); !labs->Eof(); labs->Next()) {
        const bool active = labs->FieldByName(QStringLiteral("Active")).AsBoolean();
        auto& lab = ScopeItems().Add<TZVLaboratotyItem>(labs->FieldByName(QStringLiteral("AddressID")).AsInteger(), active);
        lab.SetText(FieldText(*labs, "Name"));
        lab.SetSubItems({FieldText(*labs, "Address1")});
    }
}

void TZVLaboratotyRootItem::NewLaboratory()
{
    TZVAddAddress picker(Snapin().MainWindow());
    picker.Load(GetServerName(), GetSessionTicket());
    if (picker.exec() != QDialog::Accepted)
        return;
    Remote(*this).Call(GetSessionTicket(), facade::SetLaboratory, picker.AddressID(), true);
    Refresh();
}

TZVLaboratotyCatalogItem::TZVLaboratotyCatalogItem(TResultItems& collection, int catId, int addressId)
    : TZVResultItem(collection), CatID(catId), AddressID(addressId)
{
}

TZVLaboratotyItem::TZVLaboratotyItem(TScopeItems& collection, int addressId, bool active)
    : TZVScopeItem(collection), AddressID(addressId), Active(active)
{
    SetImageIndex(LaboratoryImage(active));
    SetOpenImageIndex(LaboratoryImage(active));
    SetHasChildren(false);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_addCatalog = AddMenuAction(*m_menu, Translated("Add analysis register"), "miAddCatalog");
    m_alternateActive = AddMenuAction(*m_menu, Translated("Alternate active"), "miAlternateActive");
    QObject::connect(m_addCatalog, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddCatalogs(); }); });
    QObject::connect(m_alternateActive, &QAction::triggered, m_menu.get(),
                     [this] { RunShowingFailure([this] { AlternateActive(); }); });
    ContextMenu = m_menu.get();
    OnResultDelete = [this](TResultItem& row) { RemoveCatalog(row); };
    OnScopeDelete = [this] { return DeleteLaboratory(); };
}

TZVLaboratotyItem::~TZVLaboratotyItem() = default;

void TZVLaboratotyItem::Populate()
{
    const FacadeDataSet catalogs = Remote(*this).Call(GetSessionTicket(), facade::GetLaboratoryCatalogs, AddressID);
    for (catalogs->First(); !catalogs->Eof(); catalogs->Next()) {
        auto& row = ResultItems().Add<TZVLaboratotyCatalogItem>(catalogs->FieldByName(QStringLiteral("CatID")).AsInteger(),
                                                                AddressID);
        row.SetText(FieldText(*catalogs, "Name"));
        row.SetSubItems({ReplaceLineBreaks(FieldText(*catalogs, "Description"))});
        row.SetImageIndex(catalogs->FieldByName(QStringLiteral("Active")).AsBoolean() ? kImageActiveRegister
                                                                                       : kImageInactiveRegister);
    }
}

void TZVLaboratotyItem::AddCatalogs()
{
    const TRemoteFacade remote = Remote(*this);
    TZVAddItemList dialog(Snapin().MainWindow());
    dialog.SetCaption(Translated("Add catalog"));
    dialog.SetLabel(Translated("Analysis register"));
    dialog.SetFields(QStringLiteral("Name"), QStringLiteral("CatID"));
    dialog.SetEntries(remote.Call(GetSessionTicket(), facade::GetLabCatalogs),
                      remote.Call(GetSessionTicket(), facade::GetLaboratoryCatalogs, AddressID));
    if (dialog.exec() == QDialog::Accepted)
        for (const TNamedId& catalog : dialog.Result())
            remote.Call(GetSessionTicket(), facade::AddLaboratoryCatalog, AddressID, catalog.id);
    Refresh();
}

void TZVLaboratotyItem::AlternateActive()
{
    Remote(*this).Call(GetSessionTicket(), facade::SetLaboratory, AddressID, !Active);
    ParentNode(*this).Refresh(); // frees this node: nothing may follow
}

void TZVLaboratotyItem::RemoveCatalog(const TResultItem& row)
{
    const auto* catalog = dynamic_cast<const TZVLaboratotyCatalogItem*>(&row);
    if (!catalog
        || ShowMessageDlg(Translated("Do you want to remove catalog: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                          mbYesNo) != mrYes)
        return;
    Remote(*this).Call(GetSessionTicket(), facade::RemoveLaboratoryCatalog, AddressID, catalog->CatID);
    Refresh();
}

bool TZVLaboratotyItem::DeleteLaboratory()
{
    if (ShowMessageDlg(Translated("Do you want to delete laboraty: %1 ?").arg(Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    Remote(*this).Call(GetSessionTicket(), facade::DeleteLaboratory, AddressID);
    return true;
}

} // namespace qor
