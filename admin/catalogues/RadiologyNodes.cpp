/*
 * Builds the radiology part of the console tree from data sets read at the server. The list node
 * fills itself with catalogue nodes, and these share their reading of folders and examination
 * types with the folder nodes, since a catalogue node is a folder node with item id 0. An edit
 * fetches one row, lets a dialog change that local copy, posts it and sends back the delta. After
 * a save the node that shows the change is refreshed, and when that is the parent, the calling
 * node is freed with it.
 */
#include "RadiologyNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminRadiologyCatalogFacade.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditRadiology.h"
#include "ImportHelpers.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminRadiologyCatalogFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVRadiologyModule", text);
}

// Makes the facade for the node's own server. The session ticket is not part of it and goes along
// with each call instead.
TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminRadiologyCatalog::CreateRemote(node.GetServerName());
}

constexpr int kImageRadiologyLab = 36;
constexpr int kImageInactiveRadiologyLab = 37;

// The table is built on the first call, so its captions are translated then and stay as they are
// for the rest of the run. Entries are matched by position: two swapped captions would still
// compile.
const TLaboratoryKind& RadiologyLaboratories()
{
    static const TLaboratoryKind kind = {Translated("Radiology labs"),
                                         kImageRadiologyLab,
                                         kImageInactiveRadiologyLab,
                                         Translated("New Radiology lab"),
                                         "miNewRadiologyLab",
                                         Translated("Add radiology catalog"),
                                         "miAddRadiologyCatalog",
                                         Translated("Radiology catalog"),
                                         Translated("Do you want to delete radiology lab: %1 ?"),
                                         CoAdminRadiologyCatalog::CreateRemote,
                                         facade::GetRadiologyLabs,
                                         facade::SetRadiologyLab,
                                         facade::DeleteRadiologyLab,
                                         facade::GetRadiologyCatalogs,
                                         facade::GetRadiologyLabCatalogs,
                                         facade::AddRadiologyLabCatalog,
                                         facade::RemoveRadiologyLabCatalog};
    return kind;
}

} // namespace

bool EditRadiologyCatalog(const TZVScopeItem& node, int catId)
{
    const TRemoteFacade remote = Remote(node);
    // A negative id alone means new; 0 would be looked up as an existing catalogue. EditItem draws
    // its line elsewhere and takes 0 as new too.
    const bool isNew = catId < 0;
    FacadeDataSet catalogue = RowToEdit(isNew ? remote.Call(node.GetSessionTicket(), facade::NewRadiologyCatalog)
                                              : remote.Call(node.GetSessionTicket(), facade::GetRadiologyCatalog, catId),
                                        isNew);
    // Set before LoadRow, so that the dialog starts from an active catalogue.
    if (isNew)
        catalogue->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    TZVEditRadiologyCatalog dialog(node.Snapin().MainWindow());
    dialog.LoadRow(*catalogue);
    // On cancel the fetched row is simply dropped; no update has been sent yet.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*catalogue);
    // The row is posted before FacadeDelta reads it, so that the delta is taken from a finished
    // edit.
    catalogue->Post();
    remote.Call(node.GetSessionTicket(), facade::UpdateRadiologyCatalogs, FacadeDelta(*catalogue));
    return true;
}

TZVRadiologyListItem::TZVRadiologyListItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Radiology catalog"));
    SetImageIndex(-1);
    SetOpenImageIndex(-1);
    SetHasChildren(true);
    Columns = {{Translated("Radiology catalog"), 250}, {Translated("State"), 100}, {Translated("Description"), 200}};
    m_menu = std::make_unique<QMenu>();
    m_newCatalog = AddMenuAction(*m_menu, Translated("New radiology register"), "miNewRadiologyCatalog");
    // The menu is the context object of the connection and belongs to the node, so the handler
    // ends with the node whose pointer it captures.
    QObject::connect(m_newCatalog, &QAction::triggered, m_menu.get(), [this] {
        RunShowingFailure([this] {
            // Refresh runs only after a save; a cancelled dialog leaves the children untouched.
            if (EditRadiologyCatalog(*this, -1))
                Refresh();
        });
    });
    ContextMenu = m_menu.get();
}

// Defined here because the header only declares QMenu, and the unique_ptr needs the complete type
// to delete it.
TZVRadiologyListItem::~TZVRadiologyListItem() = default;

void TZVRadiologyListItem::Populate()
{
    const FacadeDataSet catalogues = Remote(*this).Call(GetSessionTicket(), facade::GetRadiologyCatalogs);
    for (catalogues->First(); !catalogues->Eof(); catalogues->Next()) {
        const bool active = catalogues->FieldByName(QStringLiteral("Active")).AsBoolean();
        auto& catalogue = ScopeItems().Add<TZVRadiologyRootItem>(catalogues->FieldByName(QStringLiteral("CatID")).AsInteger(),
                                                                 active);
        catalogue.SetText(FieldText(*catalogues, "Name"));
        ShowRegisterState(catalogue, active);
        // SetSubItems takes the whole list, so the state text at position 0 is read back and put
        // in front of the description, matching the column order after the name. ShowRegisterState
        // therefore has to run first; value(0) gives an empty text if there is none.
        catalogue.SetSubItems({catalogue.SubItems().value(0), ReplaceLineBreaks(FieldText(*catalogues, "Description"))});
    }
}

TZVRadiologyFolderItem::TZVRadiologyFolderItem(TScopeItems& collection, int catId, int itemId)
    : TZVScopeItem(collection), CatID(catId), ItemID(itemId)
{
    SetHasChildren(true);
    Columns = {{Translated("Name"), 250}, {Translated("Code"), 100}, {Translated("Description"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_newFolder = AddMenuAction(*m_menu, Translated("New folder"), "miNewFolder");
    m_newExamination = AddMenuAction(*m_menu, Translated("New examination type"), "miNewExamination");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExportRadiologyCatalog");
    // Item id 0 makes EditItem create an item, placed below this node. The handlers below hold
    // copies of this lambda, as it is a local of the constructor.
    const auto addItem = [this](bool isFolder) {
        RunShowingFailure([this, isFolder] {
            if (EditItem(isFolder, 0))
                Refresh();
        });
    };
    QObject::connect(m_newFolder, &QAction::triggered, m_menu.get(), [addItem] { addItem(true); });
    QObject::connect(m_newExamination, &QAction::triggered, m_menu.get(), [addItem] { addItem(false); });
    // The whole catalogue, also from a folder.
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] {
        ExportFromNode(*this, [catId = CatID](TFormRegExport& form) { form.ExportRadiologyCatalog(catId); });
    });
    ContextMenu = m_menu.get();
    // Only catalogue item rows react; for another row type the cast gives null and nothing
    // happens. The false says examination type, because folders appear as nodes and not as rows.
    OnResultProperties = [this](TResultItem& row) {
        if (auto* item = dynamic_cast<TZVCatalogueItem*>(&row); item && EditItem(false, item->ID()))
            Refresh();
    };
    // DeleteItem shows its own failures, so no RunShowingFailure is needed around it.
    OnResultDelete = [this](TResultItem& row) {
        auto* item = dynamic_cast<TZVCatalogueItem*>(&row);
        if (item && DeleteItem(item->ID(), Translated("Do you want to delete examination: %1 ?").arg(item->Text())))
            Refresh();
    };
    // The catalogue's own node stops here: the handlers below would edit or delete an item with id
    // 0. TZVRadiologyRootItem sets its own pair instead.
    if (itemId == 0)
        return;
    // After a folder's own properties its parent shows the new name.
    OnScopeProperties = [this] {
        if (EditItem(true, ItemID))
            ParentNode(*this).Refresh(); // frees this node: nothing may follow
    };
    // The result goes back to the console: true lets it take the node out, so there is no refresh
    // of the parent here.
    OnScopeDelete = [this] { return DeleteItem(ItemID, Translated("Do you want to delete folder: %1?").arg(Text())); };
}

TZVRadiologyFolderItem::~TZVRadiologyFolderItem() = default;

void TZVRadiologyFolderItem::Populate()
{
    const TRemoteFacade remote = Remote(*this);
    // A folder reads its direct content by item id; the catalogue's node, with ItemID 0, reads by
    // catalogue id.
    const FacadeDataSet items = ItemID > 0 ? remote.Call(GetSessionTicket(), facade::GetRadiologyFolderItems, ItemID)
                                           : remote.Call(GetSessionTicket(), facade::GetRadiologyCatalogItems, CatID);
    // Each subfolder gets the same CatID, so at any depth a new item and the export still know
    // their catalogue.
    AddFolderEntries(*this, *items, QStringLiteral("ItemID"),
                     [this](int id) -> TScopeItem& { return ScopeItems().Add<TZVRadiologyFolderItem>(CatID, id); });
}

// For an existing item isFolder only shapes the dialog; the stored folder flag is written for new
// items alone.
bool TZVRadiologyFolderItem::EditItem(bool isFolder, int itemId)
{
    const TRemoteFacade remote = Remote(*this);
    const bool isNew = itemId < 1;
    FacadeDataSet item = RowToEdit(isNew ? remote.Call(GetSessionTicket(), facade::NewRadiologyItem)
                                         : remote.Call(GetSessionTicket(), facade::GetRadiologyItem, itemId),
                                   isNew);
    TZVEditRadiologyItem dialog(isFolder, isNew, Snapin().MainWindow());
    dialog.LoadRow(*item);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*item);
    // Position and kind are written after StoreRow, from this node and not from the dialog. A new
    // examination type in folder 12 of catalogue 3 gets Folder false, CatID 3 and ParentItemID 12;
    // on the catalogue's node ParentItemID is not set, which makes it a top-level item.
    if (isNew) {
        item->FieldByName(QStringLiteral("Folder")).SetAsBoolean(isFolder);
        item->FieldByName(QStringLiteral("CatID")).SetAsInteger(CatID);
        if (ItemID > 0)
            item->FieldByName(QStringLiteral("ParentItemID")).SetAsInteger(ItemID);
    }
    item->Post();
    remote.Call(GetSessionTicket(), facade::UpdateRadiologyItems, FacadeDelta(*item));
    return true;
}

// Serves both the rows and the folder nodes; the caller words the question. False covers a refusal
// as well as a failure, so in both cases the entry stays in view.
bool TZVRadiologyFolderItem::DeleteItem(int itemId, const QString& question)
{
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    try {
        const TRemoteFacade remote = Remote(*this);
        // The row is read anew by its id and handed on with the same update call that EditItem
        // saves through.
        DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetRadiologyItem, itemId),
                      facade::UpdateRadiologyItems);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
    return true;
}

// The base is given item id 0 and so leaves properties and delete unset; the two handlers here act
// on the catalogue row instead of an item.
TZVRadiologyRootItem::TZVRadiologyRootItem(TScopeItems& collection, int catId, bool active)
    : TZVRadiologyFolderItem(collection, catId, 0), Active(active)
{
    OnScopeProperties = [this] {
        if (EditRadiologyCatalog(*this, CatID))
            ParentNode(*this).Refresh(); // frees this node: nothing may follow
    };
    OnScopeDelete = [this] { return DeleteCatalog(); };
}

// Unlike DeleteItem it catches nothing: a facade error leaves the method before the refresh, so
// the node survives and the caller gets the error.
bool TZVRadiologyRootItem::DeleteCatalog()
{
    if (ShowMessageDlg(Translated("Do you want to delete catalog: %1?").arg(Text()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return false;
    const TRemoteFacade remote = Remote(*this);
    DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetRadiologyCatalog, CatID),
                  facade::UpdateRadiologyCatalogs);
    ParentNode(*this).Refresh(); // frees this node: nothing may follow
    // False although the catalogue is gone: the refresh has already freed this node, and true
    // would have the console free it a second time.
    return false;
}

// All behaviour comes from the laboratory base; only the table of captions, images and facade
// calls is specific to radiology.
TZVRadiologyLabRootItem::TZVRadiologyLabRootItem(TScopeItems& collection)
    : TZVLaboratoryListItem(collection, RadiologyLaboratories())
{
}

} // namespace qor
