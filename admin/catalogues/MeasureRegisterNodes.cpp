/*
 * Builds the console tree of procedure registers and carries edits back through the measure
 * facade. The list node reads the registers and makes one root node for each; a root node is a
 * folder whose item id is 0, so registers and folders share the reading, the entry dialog and the
 * export. Edits take one path: fetch a dataset, alter it locally, send its delta, then refresh the
 * node that shows it. Refreshing a parent destroys the child that asked for it, so no handler may
 * touch its own node after that call.
 */
#include "MeasureRegisterNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminMeasureFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EditMeasure.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

namespace qor {

namespace facade = AdminMeasureFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVMeasureModule", text);
}

// Made afresh from the node's server name at each use; the nodes keep no facade as a member.
TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminMeasure::CreateRemote(node.GetServerName());
}

// The pointer is neither tested nor checked for its type, so call this only on a node that sits
// below another TZVScopeItem.
TZVScopeItem& ParentOf(const TZVScopeItem& node)
{
    return static_cast<TZVScopeItem&>(*node.Parent());
}

QString TextOf(const DataSet& rows, const char* name)
{
    return rows.FieldByName(QLatin1String(name)).AsString();
}

} // namespace

TZVMeasureListItem::TZVMeasureListItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Procedure register"));
    SetHasChildren(true);
    Columns = {{Translated("Procedure register"), 250}, {Translated("State"), 100}};
    m_menu = std::make_unique<QMenu>();
    m_newList = AddMenuAction(*m_menu, Translated("New procedures register"), "miNewMeasureType");
    // NewRegister catches nothing itself, so a facade error leaves it and ends in
    // RunShowingFailure rather than in Qt's signal code. The menu is the connection's context and
    // belongs to the node, so the captured this is not used once the node is gone.
    QObject::connect(m_newList, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { NewRegister(); }); });
    ContextMenu = m_menu.get();
}

// Defined here because the header only forward-declares QMenu, and unique_ptr needs the complete
// type to delete it.
TZVMeasureListItem::~TZVMeasureListItem() = default;

void TZVMeasureListItem::Populate()
{
    const FacadeDataSet lists = Remote(*this).Call(GetSessionTicket(), facade::GetMeasureLists);
    for (lists->First(); !lists->Eof(); lists->Next()) {
        const bool active = lists->FieldByName(QStringLiteral("Active")).AsBoolean();
        // The state goes in through the constructor because Active is const; a changed state shows
        // only when the registers are read again and the nodes rebuilt.
        auto& list = ScopeItems().Add<TZVMeasureRootItem>(lists->FieldByName(QStringLiteral("MeasureListID")).AsInteger(),
                                                          active);
        list.SetText(TextOf(*lists, "Name"));
        ShowRegisterState(list, active);
    }
}

void TZVMeasureListItem::NewRegister()
{
    const TRemoteFacade remote = Remote(*this);
    // Fetched before the question, so a failing server is noticed before the user has typed a
    // name. Cancel then leaves with nothing appended and nothing sent.
    FacadeDataSet list = remote.Call(GetSessionTicket(), facade::NewMeasureList);
    const std::optional<QString> name = Dialogs().AskText({Translated("New procedure register"), Translated("Name"), QString()});
    if (!name)
        return;
    list->Append();
    list->FieldByName(QStringLiteral("Name")).SetAsString(*name);
    list->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    list->Post();
    remote.Call(GetSessionTicket(), facade::UpdateMeasureLists, FacadeDelta(*list));
    Refresh();
}

TZVMeasureFolderItem::TZVMeasureFolderItem(TScopeItems& collection, int measureListId, int measureItemId)
    : TZVScopeItem(collection), MeasureListID(measureListId), MeasureItemID(measureItemId)
{
    SetHasChildren(true);
    Columns = {{Translated("Name"), 250}, {Translated("Code"), 100}, {Translated("Description"), 250}};
    m_menu = std::make_unique<QMenu>();
    m_newFolder = AddMenuAction(*m_menu, Translated("New folder"), "miNewFolder");
    m_newMeasure = AddMenuAction(*m_menu, Translated("New procedure"), "miNewMeasure");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExportMeasureList");
    // Item id 0 asks EditEntry for a new entry. "New folder" on folder 12 calls EditEntry(true,
    // 0), and the row it saves gets 12 as its parent.
    const auto addEntry = [this](bool isFolder) {
        RunShowingFailure([this, isFolder] {
            if (EditEntry(isFolder, 0))
                Refresh();
        });
    };
    QObject::connect(m_newFolder, &QAction::triggered, m_menu.get(), [addEntry] { addEntry(true); });
    QObject::connect(m_newMeasure, &QAction::triggered, m_menu.get(), [addEntry] { addEntry(false); });
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] { Export(); });
    ContextMenu = m_menu.get();
    // Rows are procedures, hence isFolder false; sub-folders are nodes and use the scope handlers
    // further down. A row of another type is ignored.
    OnResultProperties = [this](TResultItem& row) {
        if (auto* item = dynamic_cast<TZVCatalogueItem*>(&row); item && EditEntry(false, item->ID()))
            Refresh();
    };
    OnResultDelete = [this](TResultItem& row) {
        auto* item = dynamic_cast<TZVCatalogueItem*>(&row);
        if (item && DeleteEntry(item->ID(), Translated("Do you want to delete procedure item: %1 ?").arg(item->Text())))
            Refresh();
    };
    // The register's own node stops here: properties and delete must act on the register, not on
    // item 0, and TZVMeasureRootItem sets those handlers itself.
    if (measureItemId == 0)
        return;
    // The sound way round: after a folder's own properties its parent shows the new name.
    OnScopeProperties = [this] {
        if (EditEntry(true, MeasureItemID))
            ParentOf(*this).Refresh(); // frees this node: nothing may follow
    };
    // No refresh here, unlike the row's delete: the result tells the console whether the node
    // goes.
    OnScopeDelete = [this] {
        return DeleteEntry(MeasureItemID, Translated("Do you want to delete procedure folder: %1?").arg(Text()));
    };
}

TZVMeasureFolderItem::~TZVMeasureFolderItem() = default;

void TZVMeasureFolderItem::Populate()
{
    const TRemoteFacade remote = Remote(*this);
    // Folder 7 asks for the entries under item 7; the register's node, with item id 0, asks for
    // the top-level entries by MeasureListID.
    const FacadeDataSet entries = MeasureItemID > 0 ? remote.Call(GetSessionTicket(), facade::GetMeasureSubItems, MeasureItemID)
                                                    : remote.Call(GetSessionTicket(), facade::GetMeasureListItems, MeasureListID);
    // Sub-folders take over this node's register id, so at any depth new entries and the export
    // refer to the right register.
    AddFolderEntries(*this, *entries, QStringLiteral("MeasureItemID"),
                     [this](int id) -> TScopeItem& { return ScopeItems().Add<TZVMeasureFolderItem>(MeasureListID, id); });
}

// For an existing entry isFolder chooses only the window title; the stored Folder mark is not
// rewritten. Nothing reaches the server before OK.
bool TZVMeasureFolderItem::EditEntry(bool isFolder, int measureItemId)
{
    TZVEditMeasure dialog(GetServerName(), GetSessionTicket(), MeasureListID, measureItemId, Snapin().MainWindow());
    const TRemoteFacade remote = Remote(*this);
    const bool isNew = measureItemId == 0;
    FacadeDataSet entry = RowToEdit(isNew ? remote.Call(GetSessionTicket(), facade::NewMeasureItem)
                                          : remote.Call(GetSessionTicket(), facade::GetMeasureItem, measureItemId),
                                    isNew);
    dialog.LoadRow(*entry);
    if (isFolder)
        dialog.setWindowTitle(isNew ? Translated("New folder") : Translated("Edit folder"));
    else
        dialog.setWindowTitle(isNew ? Translated("New procedure") : Translated("Edit procedure"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*entry);
    // The place in the tree is written only once, at creation, so editing never moves an entry.
    // Directly below the register the parent field is not written, rather than set to 0.
    if (isNew) {
        entry->FieldByName(QStringLiteral("Folder")).SetAsBoolean(isFolder);
        entry->FieldByName(QStringLiteral("MeasureListID")).SetAsInteger(MeasureListID);
        if (MeasureItemID > 0)
            entry->FieldByName(QStringLiteral("ParentMeasureItemID")).SetAsInteger(MeasureItemID);
    }
    entry->Post();
    remote.Call(GetSessionTicket(), facade::UpdateMeasureItems, FacadeDelta(*entry));
    return true;
}

bool TZVMeasureFolderItem::DeleteEntry(int measureItemId, const QString& question)
{
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    try {
        const TRemoteFacade remote = Remote(*this);
        // Asked of the server at the moment of deletion, not read from the tree, which may be out
        // of date. Without it, entries could be left below a folder that no longer exists.
        if (!remote.Call(GetSessionTicket(), facade::GetMeasureSubItems, measureItemId)->IsEmpty()) {
            ShowMessageDlg(Translated("Selected item has subitems and can not be deleted."), MsgDlgType::mtError, mbOK);
            return false;
        }
        DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetMeasureItem, measureItemId),
                      facade::UpdateMeasureItems);
    } catch (const std::exception& failure) {
        // Caught here because the delete handlers call this without RunShowingFailure; false keeps
        // the node or row in place.
        ShowFailure(failure);
        return false;
    }
    return true;
}

void TZVMeasureFolderItem::Export()
{
    // The id is copied into the lambda, so the export form's step does not depend on this node.
    ExportFromNode(*this, [id = MeasureListID](TFormRegExport& form) { form.ExportMeasureList(id); });
}

// Item id 0 makes the base constructor leave the scope handlers unset; the two below fill them for
// the register.
TZVMeasureRootItem::TZVMeasureRootItem(TScopeItems& collection, int measureListId, bool active)
    : TZVMeasureFolderItem(collection, measureListId, 0), Active(active)
{
    OnScopeProperties = [this] { EditProperties(); };
    OnScopeDelete = [this] { return DeleteRegister(); };
}

void TZVMeasureRootItem::EditProperties()
{
    const TRemoteFacade remote = Remote(*this);
    FacadeDataSet list = remote.Call(GetSessionTicket(), facade::GetMeasureList, MeasureListID);
    TZVEditMeasureList dialog(Snapin().MainWindow());
    // False from the dialog ends the edit before any delta is sent, and the node stays as it is.
    if (!dialog.EditRow(*list))
        return;
    remote.Call(GetSessionTicket(), facade::UpdateMeasureLists, FacadeDelta(*list));
    ParentOf(*this).Refresh(); // frees this node: nothing may follow
}

bool TZVMeasureRootItem::DeleteRegister()
{
    if (ShowMessageDlg(Translated("Do you want to delete procedure register: %1?").arg(Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    const TRemoteFacade remote = Remote(*this);
    DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetMeasureList, MeasureListID),
                  facade::UpdateMeasureLists);
    ParentOf(*this).Refresh(); // frees this node: nothing may follow
    // False after success too: the refresh has already destroyed this node, and true would have
    // the console free it a second time.
    return false;
}

} // namespace qor
