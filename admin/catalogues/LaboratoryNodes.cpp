#include "LaboratoryNodes.h"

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

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVLabModule", text);
}

QString Shared(const char* text)
{
    return QCoreApplication::translate("TZVLaboratoryNodes", text);
}

const TLaboratoryKind& LabModuleLaboratories()
{
    namespace facade = AdminLabListFacade;
    static const TLaboratoryKind kind = {Translated("Laboratories"),
                                         kImageLaboratory,
                                         kImageInactiveLaboratory,
                                         Translated("New laboratory"),
                                         "miNewLaboratory",
                                         Translated("Add analysis register"),
                                         "miAddCatalog",
                                         Translated("Analysis register"),
                                         Translated("Do you want to delete laboraty: %1 ?"),
                                         CoAdminLabList::CreateRemote,
                                         facade::GetLaboratories,
                                         facade::SetLaboratory,
                                         facade::DeleteLaboratory,
                                         facade::GetLabCatalogs,
                                         facade::GetLaboratoryCatalogs,
                                         facade::AddLaboratoryCatalog,
                                         facade::RemoveLaboratoryCatalog};
    return kind;
}

} // namespace

TZVLaboratoryListItem::TZVLaboratoryListItem(TScopeItems& collection, const TLaboratoryKind& kind)
    : TZVScopeItem(collection), m_kind(kind)
{
    SetText(kind.text);
    SetImageIndex(kind.image);
    SetOpenImageIndex(kind.image);
    SetHasChildren(true);
    Columns = {{Shared("Name"), 250}, {Shared("Address 1"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_newLab = AddMenuAction(*m_menu, kind.newCommand, kind.newName);
    QObject::connect(m_newLab, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { NewLab(); }); });
    ContextMenu = m_menu.get();
}

TZVLaboratoryListItem::~TZVLaboratoryListItem() = default;

void TZVLaboratoryListItem::Populate()
{
    const FacadeDataSet labs = m_kind.createFacade(GetServerName()).Call(GetSessionTicket(), m_kind.laboratories);
    labs->SetSort(QStringLiteral("Name"));
    for (labs->First(); !labs->Eof(); labs->Next()) {
        const bool active = labs->FieldByName(QStringLiteral("Active")).AsBoolean();
        auto& lab = ScopeItems().Add<TZVLaboratoryItem>(m_kind, labs->FieldByName(QStringLiteral("AddressID")).AsInteger(),
                                                        active);
        lab.SetText(FieldText(*labs, "Name"));
        lab.SetSubItems({FieldText(*labs, "Address1")});
    }
}

void TZVLaboratoryListItem::NewLab()
{
    TZVAddAddress picker(Snapin().MainWindow());
    picker.Load(GetServerName(), GetSessionTicket());
    if (picker.exec() != QDialog::Accepted)
        return;
    m_kind.createFacade(GetServerName()).Call(GetSessionTicket(), m_kind.setLaboratory, picker.AddressID(), true);
    Refresh();
}

TZVLaboratoryItem::TZVLaboratoryItem(TScopeItems& collection, const TLaboratoryKind& kind, int addressId, bool active)
    : TZVScopeItem(collection), AddressID(addressId), Active(active), m_kind(kind)
{
    const int image = active ? kind.image : kind.inactiveImage;
    SetImageIndex(image);
    SetOpenImageIndex(image);
    SetHasChildren(false);
    Columns = {{Shared("Name"), 250}, {Shared("Description"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_addCatalog = AddMenuAction(*m_menu, kind.addCommand, kind.addName);
    m_alternateActive = AddMenuAction(*m_menu, Shared("Alternate active"), "miAlternateActive");
    QObject::connect(m_addCatalog, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { AddCatalogs(); }); });
    QObject::connect(m_alternateActive, &QAction::triggered, m_menu.get(),
                     [this] { RunShowingFailure([this] { AlternateActive(); }); });
    ContextMenu = m_menu.get();
    OnResultDelete = [this](TResultItem& row) {
        if (RemoveCatalog(row))
            Refresh();
    };
    OnScopeDelete = [this] { return DeleteLab(); };
}

TZVLaboratoryItem::~TZVLaboratoryItem() = default;

TRemoteFacade TZVLaboratoryItem::Remote() const
{
    return m_kind.createFacade(GetServerName());
}

void TZVLaboratoryItem::Populate()
{
    const FacadeDataSet catalogs = Remote().Call(GetSessionTicket(), m_kind.laboratoryCatalogs, AddressID);
    for (catalogs->First(); !catalogs->Eof(); catalogs->Next()) {
        auto& row = ResultItems().Add<TZVCatalogueItem>(catalogs->FieldByName(QStringLiteral("CatID")).AsInteger());
        row.SetText(FieldText(*catalogs, "Name"));
        row.SetSubItems({ReplaceLineBreaks(FieldText(*catalogs, "Description"))});
        row.SetImageIndex(catalogs->FieldByName(QStringLiteral("Active")).AsBoolean() ? kImageActiveRegister
                                                                                      : kImageInactiveRegister);
    }
}

void TZVLaboratoryItem::AddCatalogs()
{
    const TRemoteFacade remote = Remote();
    TZVAddItemList dialog(Snapin().MainWindow());
    dialog.SetCaption(Shared("Add catalog"));
    dialog.SetLabel(m_kind.catalogLabel);
    dialog.SetFields(QStringLiteral("Name"), QStringLiteral("CatID"));
    dialog.SetEntries(remote.Call(GetSessionTicket(), m_kind.catalogs),
                      remote.Call(GetSessionTicket(), m_kind.laboratoryCatalogs, AddressID));
    if (dialog.exec() == QDialog::Accepted)
        for (const TNamedId& catalog : dialog.Result())
            remote.Call(GetSessionTicket(), m_kind.addCatalog, AddressID, catalog.id);
    Refresh();
}

void TZVLaboratoryItem::AlternateActive()
{
    Remote().Call(GetSessionTicket(), m_kind.setLaboratory, AddressID, !Active);
    ParentNode(*this).Refresh(); // frees this node: nothing may follow
}

bool TZVLaboratoryItem::RemoveCatalog(const TResultItem& row)
{
    const auto* catalog = dynamic_cast<const TZVCatalogueItem*>(&row);
    if (!catalog || ShowMessageDlg(Shared("Do you want to remove catalog: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                                   mbYesNo) != mrYes)
        return false;
    Remote().Call(GetSessionTicket(), m_kind.removeCatalog, AddressID, catalog->ID());
    return true;
}

bool TZVLaboratoryItem::DeleteLab()
{
    if (ShowMessageDlg(m_kind.deleteQuestion.arg(Text()), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    Remote().Call(GetSessionTicket(), m_kind.deleteLaboratory, AddressID);
    return true;
}

TZVLaboratotyRootItem::TZVLaboratotyRootItem(TScopeItems& collection) : TZVLaboratoryListItem(collection, LabModuleLaboratories())
{
}

} // namespace qor
