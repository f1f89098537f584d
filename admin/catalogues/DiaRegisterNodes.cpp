/*
 * Puts the diagnosis registers into the console's tree: a root node lists the registers, a
 * register node its top folders, a folder node its sub-folders plus its diagnoses as rows.
 * Populate reads a node's children from the server with the id the node was created with. Changes
 * are sent as the delta of a row set fetched for that one command. Afterwards the level concerned
 * is read again: a node that gained a child refreshes itself, while an edited or deleted register
 * and an edited folder refresh their parent. A parent's refresh destroys the node whose method is
 * running, so it has to be the last step.
 */
#include "DiaRegisterNodes.h"

#include "AdminDiaListFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EditDiaFolder.h"
#include "EditDiaItem.h"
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

namespace facade = AdminDiaListFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVDiaModule", text);
}

const QString kCrLf = QStringLiteral("\r\n");

TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminDiaList::CreateRemote(node.GetServerName());
}

// Runs a menu command; its failures are shown in a plain message box.
void Reporting(const std::function<void()>& command)
{
    // Exceptions derived from std::exception stop here, so a failed server call ends the command
    // but does not travel on into Qt's signal delivery. Steps of the command after the throwing
    // one, such as its Refresh, are skipped.
    try {
        command();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

// The folder nodes of the rows, each with its code in the parent's list.
void AddFolderNodes(TScopeItems& children, DataSet& folders)
{
    for (folders.First(); !folders.Eof(); folders.Next()) {
        auto& folder = children.Add<TZVDiaFolderItem>(folders.FieldByName(QStringLiteral("DiaListID")).AsInteger(),
                                                      folders.FieldByName(QStringLiteral("DiaFolderID")).AsInteger());
        folder.SetText(folders.FieldByName(QStringLiteral("Name")).AsString());
        folder.SetSubItems({folders.FieldByName(QStringLiteral("Code")).AsString()});
    }
}

// Turns the const parent into one that can be refreshed. The node must have a parent, as the
// pointer is dereferenced unchecked; register and folder nodes get theirs when a Populate adds
// them.
TZVScopeItem& ParentOf(const TZVScopeItem& node)
{
    return static_cast<TZVScopeItem&>(*node.Parent());
}

// Built on the first call and shared by the folder nodes from then on. The column titles are
// therefore translated once, and a translator installed later does not change them.
const TCatalogueKind& Diagnoses()
{
    static const TCatalogueKind kind = [] {
        TCatalogueKind kind;
        kind.columns = {{Translated("Name"), 450}, {Translated("Code"), 100}};
        kind.rowImage = kImageTerm;
        kind.keyField = QStringLiteral("DiaItemID");
        kind.captionField = QStringLiteral("Name");
        kind.columnFields = {QStringLiteral("Code")};
        kind.createFacade = [](const QString& serverName) { return CoAdminDiaList::CreateRemote(serverName); };
        kind.readRows = [](const TRemoteFacade& remote, const QString& ticket, int folderId) {
            return remote.Call(ticket, facade::GetDiaFolderItems, folderId);
        };
        kind.readRow = [](const TRemoteFacade& remote, const QString& ticket, int itemId) {
            return remote.Call(ticket, facade::GetDiaItem, itemId);
        };
        kind.update = [](const TRemoteFacade& remote, const QString& ticket, DataSet& rows) {
            remote.Call(ticket, facade::UpdateDiaItems, FacadeDelta(rows));
        };
        // The cast holds because this kind is passed on by the TZVDiaFolderItem constructor alone.
        // Another node class built with it would need its own edit function.
        kind.edit = [](TZVCatalogueRootItem& node, int itemId) {
            return static_cast<TZVDiaFolderItem&>(node).EditDiagnosis(itemId);
        };
        return kind;
    }();
    return kind;
}

} // namespace

TZVDiaRegisterItem::TZVDiaRegisterItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Diagnoses-register"));
    SetHasChildren(true);
    Columns = {{Translated("Name"), 250}, {Translated("State"), 100}};
    // The node owns the menu and the menu owns its actions; ContextMenu is just a plain pointer to
    // it.
    m_menu = std::make_unique<QMenu>();
    m_newList = AddMenuAction(*m_menu, Translated("New register"), "miNewList");
    // The menu is the context object of the connection, so the lambda's captured node pointer
    // cannot be used after the menu has gone with its node.
    QObject::connect(m_newList, &QAction::triggered, m_menu.get(), [this] { Reporting([this] { NewRegister(); }); });
    ContextMenu = m_menu.get();
}

// Defined here, where QMenu is a complete type: the header merely declares it, and unique_ptr
// needs the full class to delete the menu.
TZVDiaRegisterItem::~TZVDiaRegisterItem() = default;

void TZVDiaRegisterItem::Populate()
{
    const FacadeDataSet lists = Remote(*this).Call(GetSessionTicket(), facade::GetDiaLists);
    for (lists->First(); !lists->Eof(); lists->Next()) {
        auto& list = ScopeItems().Add<TZVDiaListItem>(lists->FieldByName(QStringLiteral("DiaListID")).AsInteger());
        list.SetText(lists->FieldByName(QStringLiteral("Name")).AsString());
        ShowRegisterState(list, lists->FieldByName(QStringLiteral("Active")).AsBoolean());
    }
}

void TZVDiaRegisterItem::NewRegister()
{
    const std::optional<QString> name = Dialogs().AskText({Translated("Diagnoses-register"), Translated("Name"), QString()});
    if (!name)
        return;
    const TRemoteFacade remote = Remote(*this);
    // The server supplies the row set that the new row is appended to. Post completes the row
    // before the delta is taken from the set.
    FacadeDataSet list = remote.Call(GetSessionTicket(), facade::NewDiaList);
    list->Append();
    list->FieldByName(QStringLiteral("Name")).SetAsString(*name);
    list->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    list->Post();
    remote.Call(GetSessionTicket(), facade::UpdateDiaLists, FacadeDelta(*list));
    Refresh();
}

TZVDiaListItem::TZVDiaListItem(TScopeItems& collection, int diaListId) : TZVScopeItem(collection), DiaListID(diaListId)
{
    SetHasChildren(true);
    Columns = {{Translated("Name"), 450}, {Translated("Code"), 100}};
    m_menu = std::make_unique<QMenu>();
    m_newFolder = AddMenuAction(*m_menu, Translated("New folder"), "miAddFolder");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExportDiagnoseRegister");
    QObject::connect(m_newFolder, &QAction::triggered, m_menu.get(), [this] { Reporting([this] { NewFolder(); }); });
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] { Export(); });
    ContextMenu = m_menu.get();
    OnScopeProperties = [this] { EditProperties(); };
    // The returned flag tells the console whether to remove the node itself; DeleteRegister
    // returns false on each path because its own refresh has already replaced the node.
    OnScopeDelete = [this] { return DeleteRegister(); };
}

TZVDiaListItem::~TZVDiaListItem() = default;

void TZVDiaListItem::Populate()
{
    AddFolderNodes(ScopeItems(), *Remote(*this).Call(GetSessionTicket(), facade::GetDiaListFolders, DiaListID));
}

void TZVDiaListItem::NewFolder()
{
    // Parent folder 0 puts the new folder at the top of the register; a folder node passes its own
    // id there instead. The last argument is true for a new folder and false for editing a stored
    // one.
    if (EditDiaFolder(GetServerName(), GetSessionTicket(), DiaListID, 0, true))
        Refresh();
}

void TZVDiaListItem::Export()
{
    // The id is copied into the lambda, so the form's export does not reach back into the node.
    ExportFromNode(*this, [id = DiaListID](TFormRegExport& form) { form.ExportDiaList(id); });
}

void TZVDiaListItem::EditProperties()
{
    const TRemoteFacade remote = Remote(*this);
    FacadeDataSet list = remote.Call(GetSessionTicket(), facade::GetDiaList, DiaListID);
    TZVEditDiaList dialog(Snapin().MainWindow());
    // Without OK nothing is sent and the tree stays as it is.
    if (!dialog.EditRow(*list))
        return;
    remote.Call(GetSessionTicket(), facade::UpdateDiaLists, FacadeDelta(*list));
    ParentOf(*this).Refresh(); // frees this node: nothing may follow
}

bool TZVDiaListItem::DeleteRegister()
{
    if (ShowMessageDlg(Translated("Do you want to delete diagnoses register: %1 ?").arg(Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    const TRemoteFacade remote = Remote(*this);
    // The register's row is read afresh by its id and deleted through the registers' update call.
    // An exception here skips the refresh, and the node stays in the tree.
    DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetDiaList, DiaListID),
                  facade::UpdateDiaLists);
    ParentOf(*this).Refresh(); // frees this node: nothing may follow
    return false;
}

TZVDiaFolderItem::TZVDiaFolderItem(TScopeItems& collection, int diaListId, int diaFolderId)
    : TZVCatalogueRootItem(collection, Diagnoses()), DiaListID(diaListId), DiaFolderID(diaFolderId)
{
    SetHasChildren(true);
    m_menu = std::make_unique<QMenu>();
    m_newFolder = AddMenuAction(*m_menu, Translated("New folder"), "miNewFolder");
    m_newItem = AddMenuAction(*m_menu, Translated("New diagnosis"), "miNewItem");
    QObject::connect(m_newFolder, &QAction::triggered, m_menu.get(), [this] { Reporting([this] { NewFolder(); }); });
    QObject::connect(m_newItem, &QAction::triggered, m_menu.get(), [this] { NewDiagnosis(); });
    ContextMenu = m_menu.get();
    OnScopeProperties = [this] { EditFolder(); };
    OnScopeDelete = [this] {
        // A failure inside DeleteFolder leaves this false, so the console keeps the node of a
        // folder that is still stored.
        bool deleted = false;
        Reporting([&] { deleted = DeleteFolder(); });
        return deleted;
    };
    OnResultDelete = [this](TResultItem& row) {
        // A result row of another type is passed over without a question.
        if (auto* item = dynamic_cast<TZVCatalogueItem*>(&row))
            Reporting([&] { DeleteDiagnosis(*item); });
    };
}

TZVDiaFolderItem::~TZVDiaFolderItem() = default;

void TZVDiaFolderItem::Populate()
{
    // Sub-folders become child nodes here; the base class then fills in the diagnoses through the
    // kind. Leaving out the base call would leave the folder without its rows.
    AddFolderNodes(ScopeItems(), *Remote(*this).Call(GetSessionTicket(), facade::GetDiaSubFolders, DiaFolderID));
    TZVCatalogueRootItem::Populate();
}

void TZVDiaFolderItem::NewFolder()
{
    if (EditDiaFolder(GetServerName(), GetSessionTicket(), DiaListID, DiaFolderID, true))
        Refresh();
}

void TZVDiaFolderItem::NewDiagnosis()
{
    // No id means a new diagnosis; EditDiagnosis passes the id of a stored one to the same editor.
    if (EditDiaItem(GetServerName(), GetSessionTicket(), DiaListID, DiaFolderID, std::nullopt))
        Refresh();
}

bool TZVDiaFolderItem::EditDiagnosis(int diaItemId)
{
    // The result says whether the editor changed something. Nothing is refreshed here, that is
    // left to the caller.
    return EditDiaItem(GetServerName(), GetSessionTicket(), DiaListID, DiaFolderID, diaItemId);
}

void TZVDiaFolderItem::EditFolder()
{
    if (EditDiaFolder(GetServerName(), GetSessionTicket(), DiaListID, DiaFolderID, false))
        ParentOf(*this).Refresh(); // frees this node: nothing may follow
}

// Unlike DeleteRegister this does not refresh the parent: true leaves the removal of the node to
// the console, so both must not be done together.
bool TZVDiaFolderItem::DeleteFolder()
{
    if (ShowMessageDlg(Translated("Do you want to delete folder %1 ?").arg(Text()), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    const TRemoteFacade remote = Remote(*this);
    const QString ticket = GetSessionTicket();
    // The contents are asked from the server after the confirmation, not taken from the tree,
    // which may be out of date. Sub-folders are asked for only when the folder has no diagnoses.
    if (!remote.Call(ticket, facade::GetDiaFolderItems, DiaFolderID)->IsEmpty() ||
        !remote.Call(ticket, facade::GetDiaSubFolders, DiaFolderID)->IsEmpty()) {
        ShowMessageDlg(
            Translated("Folder %1 can not be deleted. All subfolders and  diagnoses must be deleted first.").arg(Text()),
            MsgDlgType::mtCustom, mbOK);
        return false;
    }
    return DeleteOnlyRow(remote, ticket, remote.Call(ticket, facade::GetDiaFolder, DiaFolderID), facade::UpdateDiaFolders);
}

void TZVDiaFolderItem::DeleteDiagnosis(const TZVCatalogueItem& row)
{
    const TRemoteFacade remote = Remote(*this);
    const QString ticket = GetSessionTicket();
    // The links are read before the question because they shape its text. With one link to "B",
    // the diagnosis "A" gives "Diagnose A is linked to:", a line "B", an empty line and then the
    // question.
    const FacadeDataSet links = remote.Call(ticket, facade::GetDiaItemLinkRefs, row.ID());
    QString question = Translated("Do you want to delete diagnoses: %1 ?").arg(row.Text());
    if (!links->IsEmpty()) {
        question = Translated("Diagnose %1 is linked to:").arg(row.Text()) + kCrLf;
        for (links->First(); !links->Eof(); links->Next())
            question += links->FieldByName(QStringLiteral("Name")).AsString() + kCrLf;
        question += kCrLf + Translated("Do you want to delete selected diagnose ?");
    }
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The same link rows are walked a second time, hence the new First. A link is identified by
    // its pair of ids, and the links go before the diagnosis they refer to.
    for (links->First(); !links->Eof(); links->Next())
        DeleteOnlyRow(remote, ticket,
                      remote.Call(ticket, facade::GetDiaItemLink, links->FieldByName(QStringLiteral("DiaItemID")).AsInteger(),
                                  links->FieldByName(QStringLiteral("LinkDiaItemID")).AsInteger()),
                      facade::UpdateDiaItemLinks);
    DeleteOnlyRow(remote, ticket, remote.Call(ticket, facade::GetDiaItem, row.ID()), facade::UpdateDiaItems);
    // The refresh comes last, since row is one of the rows it reads again and its id is needed up
    // to the delete.
    Refresh();
}

} // namespace qor
