/*
 * Shows referral types and referral type lists below the registers and lets the user add, edit and
 * remove them. The changing commands follow one path: a dialog or question, a data set fetched
 * from the server, a local change in it, and its delta sent back by a save call. A list is saved
 * together with its members in a single call that takes three deltas. Afterwards the tree is
 * brought up to date by a refresh, by removing the row, or by the result handed to the caller.
 */
#include "EDkReferralNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EDkCatalogueDialogs.h"
#include "EDkCatalogueNodes.h"
#include "EDkRegisters.h"
#include "MessageDialogs.h"
#include "RegExport.h"
#include "SnapinData.h"

namespace qor {

namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

namespace {

// Used by the referral type node and by the list nodes. Both fill their rows to match: the number
// as the row's text, the description as its one further column.
QList<TResultColumn> ReferralTypeColumns()
{
    return {{EDkText("Referral type"), 200}, {EDkText("Description"), 200}};
}

// The row put into edit state takes the dialog's number and description.
void StoreReferralType(DataSet& rows, const TfrmReferralType& dialog)
{
    rows.FieldByName(fields::kReferralType).SetAsInteger(dialog.ReferralType());
    rows.FieldByName(fields::kDescription).SetAsString(dialog.Description());
    // The callers take the delta after this Post, when the values are part of the row and no
    // longer a pending edit.
    rows.Post();
}

// The list row (posted) saved with the dialog's whole selection as its members.
void SaveListWithMembers(const TRemoteFacade& remote, const QString& ticket, DataSet& list, const TfrmList& dialog)
{
    const QStringList specialities = dialog.CheckedSpecialities();
    // The members are written into sets fetched as new, not into the list's stored members. Adding
    // and editing a list therefore send the same thing: one row for each checked entry. With three
    // specialities checked, the first row is edited and two are appended; with none checked, the
    // writer is not called.
    const FacadeDataSet specialityRows = remote.Call(ticket, facade::NewListSpecialities);
    WriteRows(*specialityRows, specialities.size(), [&](qsizetype index) {
        // The pair holds the type first and the number second. The key "2-0080" gives type "2" and
        // number "0080".
        const auto [type, nr] = SpecialityOfKey(specialities.at(index));
        specialityRows->FieldByName(fields::kSpecialityNr).SetAsString(nr);
        specialityRows->FieldByName(fields::kSpecialityType).SetAsString(type);
    });
    const QList<int> referralTypes = dialog.CheckedReferralTypes();
    const FacadeDataSet referralTypeRows = remote.Call(ticket, facade::NewListReferralTypes);
    WriteRows(*referralTypeRows, referralTypes.size(), [&](qsizetype index) {
        referralTypeRows->FieldByName(fields::kReferralTypeID).SetAsInteger(referralTypes.at(index));
    });
    // The order is list, referral types, specialities, which is not the order in which the sets
    // are built above. The three arguments are made by the same function, so a swap would hardly
    // be noticed when compiling.
    remote.Call(ticket, facade::SaveList, FacadeDelta(list), FacadeDelta(*referralTypeRows), FacadeDelta(*specialityRows));
}

// Takes server, ticket and window from the node it is given, so the same command works on the list
// root and on a list node.
void AddList(TZVScopeItem& node)
{
    TfrmList dialog(node.Snapin().MainWindow());
    // The id -1 opens the dialog without a stored list, so nothing is checked beforehand.
    dialog.LoadList(node.GetSessionTicket(), node.GetServerName(), -1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(node.GetServerName());
    const FacadeDataSet list = remote.Call(node.GetSessionTicket(), facade::NewList);
    EditOrAppend(*list);
    list->FieldByName(fields::kListName).SetAsString(dialog.ListName());
    // Posted here because SaveListWithMembers expects a finished row and takes the delta without
    // posting the list itself.
    list->Post();
    SaveListWithMembers(remote, node.GetSessionTicket(), *list, dialog);
    node.Refresh();
}

} // namespace

void AddListCommands(TEDkMenu& menu, TZVScopeItem& owner)
{
    menu.Add("miList", EDkText("Add list"), owner, AddList);
    AddExchangeCommands(menu, owner, "miExportList", EDkText("Export"), "miImportListReferralType", EDkText("Import"),
                        &TFormRegExport::ExportEDkReferralTypeLists);
}

// Keeps the key apart from the text, as the number shown in the row is ReferralType and not the
// ReferralTypeID by which the server finds the row. Populate sets the texts.
TEDkReferralTypeItem::TEDkReferralTypeItem(TResultItems& collection, int referralTypeId)
    : TZVResultItem(collection), m_referralTypeId(referralTypeId)
{
}

TEDkReferralRoot::TEDkReferralRoot(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowEDkFolder(*this, EDkText("Referral type"));
    Columns = ReferralTypeColumns();
    pmReferralType.Add("miReferralType", EDkText("Add referral type"), *this,
                       [this](TZVScopeItem& node) { AddReferralType(node); });
    AddExchangeCommands(pmReferralType, *this, "miExportReferralType", EDkText("Export"), "miImportReferralType",
                        EDkText("Import"), &TFormRegExport::ExportEDkReferralTypes);
    ContextMenu = pmReferralType.Menu();
    // The menu commands run inside TEDkMenu's failure display, but these two handlers do not: an
    // exception from a remote call passes on to whoever invoked them.
    OnResultDelete = [this](TResultItem& row) { RemoveReferralType(row); };
    OnResultProperties = [this](TResultItem& row) { EditReferralType(row); };
}

void TEDkReferralRoot::Populate()
{
    const FacadeDataSet rows = CoEDkAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetReferralTypes);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto& row = ResultItems().Add<TEDkReferralTypeItem>(rows->FieldByName(fields::kReferralTypeID).AsInteger());
        row.SetText(QString::number(rows->FieldByName(fields::kReferralType).AsInteger()));
        row.SetSubItems({rows->FieldByName(fields::kDescription).AsString()});
    }
}

// Server and ticket are this node's own; the node handed over by the menu is used for the refresh.
void TEDkReferralRoot::AddReferralType(TZVScopeItem& node)
{
    TfrmReferralType dialog(Snapin().MainWindow());
    dialog.LoadReferralType(GetSessionTicket(), GetServerName(), -1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet rows = remote.Call(GetSessionTicket(), facade::NewReferralType);
    EditOrAppend(*rows);
    StoreReferralType(*rows, dialog);
    remote.Call(GetSessionTicket(), facade::SaveReferralTypes, FacadeDelta(*rows));
    node.Refresh();
}

// The dialog loads the referral type for display by itself. After OK the row is fetched again by
// its key, and this second set takes the new values and yields the delta. Rows that are not
// referral types are ignored.
void TEDkReferralRoot::EditReferralType(TResultItem& row)
{
    auto* referralType = dynamic_cast<TEDkReferralTypeItem*>(&row);
    if (!referralType)
        return;
    TfrmReferralType dialog(Snapin().MainWindow());
    dialog.LoadReferralType(GetSessionTicket(), GetServerName(), referralType->ReferralTypeID());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet rows = remote.Call(GetSessionTicket(), facade::GetReferralType, referralType->ReferralTypeID());
    rows->First();
    rows->Edit();
    StoreReferralType(*rows, dialog);
    remote.Call(GetSessionTicket(), facade::SaveReferralTypes, FacadeDelta(*rows));
    // The list nodes below the same parent show the number and description too, so refreshing this
    // node alone would leave them with old texts. The refresh stays last because rebuilding the
    // parent can replace this node and the row.
    if (auto* registers = dynamic_cast<TZVScopeItem*>(Parent()))
        registers->Refresh();
}

void TEDkReferralRoot::RemoveReferralType(TResultItem& row)
{
    auto* referralType = dynamic_cast<TEDkReferralTypeItem*>(&row);
    // The row's type is tested first, so no question appears for a row that could not be removed
    // anyway.
    if (!referralType || ShowMessageDlg(EDkText("Remove Referral type"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet rows = remote.Call(GetSessionTicket(), facade::GetReferralType, referralType->ReferralTypeID());
    DeleteFirstRow(*rows);
    remote.Call(GetSessionTicket(), facade::SaveReferralTypes, FacadeDelta(*rows));
    // The row leaves the display only after the server has saved. If the referral type is already
    // gone there, DeleteFirstRow throws and the row stays visible.
    ResultItems().Remove(row);
}

TEDkListRoot::TEDkListRoot(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowEDkFolder(*this, EDkText("Referral type lists"));
    // Lists are child nodes and not rows, so the node is marked as expandable before Populate has
    // added them.
    SetHasChildren(true);
    Columns = {{EDkText("List name"), 200}};
    AddListCommands(pmList, *this);
    ContextMenu = pmList.Menu();
}

// Fetches just the lists' keys and names. The referral types of a list are asked for by its own
// node when that is populated.
void TEDkListRoot::Populate()
{
    const FacadeDataSet rows = CoEDkAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetLists);
    for (rows->First(); !rows->Eof(); rows->Next())
        ScopeItems().Add<TEDkListItem>(rows->FieldByName(fields::kListID).AsInteger(),
                                       rows->FieldByName(fields::kListName).AsString());
}

TEDkListItem::TEDkListItem(TScopeItems& collection, int listId, const QString& listName)
    : TZVScopeItem(collection), m_listId(listId)
{
    ShowEDkFolder(*this, listName);
    Columns = ReferralTypeColumns();
    AddListCommands(pmList, *this);
    ContextMenu = pmList.Menu();
    OnScopeProperties = [this] { EditList(); };
    // The handler passes RemoveList's answer on, so the caller learns whether the list was really
    // removed.
    OnScopeDelete = [this] { return RemoveList(); };
}

void TEDkListItem::Populate()
{
    const FacadeDataSet rows =
        CoEDkAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetListReferralTypes, m_listId);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // A plain row without a key is enough here: this node sets no handlers for its rows, and
        // the members are changed through the list's dialog.
        auto& row = ResultItems().Add<TZVResultItem>();
        row.SetText(QString::number(rows->FieldByName(fields::kReferralType).AsInteger()));
        row.SetSubItems({rows->FieldByName(fields::kDescription).AsString()});
    }
}

void TEDkListItem::EditList()
{
    TfrmList dialog(Snapin().MainWindow());
    dialog.LoadList(GetSessionTicket(), GetServerName(), m_listId);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet list = remote.Call(GetSessionTicket(), facade::GetList, m_listId);
    list->First();
    list->Edit();
    list->FieldByName(fields::kListName).SetAsString(dialog.ListName());
    list->Post();
    // The row goes along unchanged too, for the server to link the selection to it.
    list->MarkModified();
    // The whole selection is sent, not the difference from the earlier one, so unchanged members
    // go along as well.
    SaveListWithMembers(remote, GetSessionTicket(), *list, dialog);
    if (auto* root = dynamic_cast<TZVScopeItem*>(Parent()))
        root->Refresh();
}

// Returns false when the question is not answered with yes, and true only once the save has gone
// through. A failing call throws, so no result is returned at all.
bool TEDkListItem::RemoveList()
{
    if (ShowMessageDlg(EDkText("Remove referral list"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet list = remote.Call(GetSessionTicket(), facade::GetList, m_listId);
    DeleteFirstRow(*list);
    const FacadeDataSet specialities = remote.Call(GetSessionTicket(), facade::GetListSpecialities, m_listId);
    const FacadeDataSet referralTypes = remote.Call(GetSessionTicket(), facade::GetListReferralTypes, m_listId);
    // SaveList takes three deltas here as well. The change made on this side is the deleted list
    // row; both member sets are passed on as they were fetched.
    remote.Call(GetSessionTicket(), facade::SaveList, FacadeDelta(*list), FacadeDelta(*referralTypes),
                FacadeDelta(*specialities));
    return true;
}

} // namespace qor
