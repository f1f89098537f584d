/*
 * Shows the server's waiting lists as tree nodes and lets the user add, edit and delete them
 * through a modal dialog and the server's facade. The root node fetches the lists when it is
 * populated and adds one child node per row; a new list starts from the root's menu, an edit or a
 * delete from the handlers of the child. All three writes take the same path: fetch datasets,
 * change them locally, send their deltas in one SaveWaitList call. After a new or edited list the
 * root is refreshed, since it is the root that reads the names and descriptions shown.
 */
#include "TmWaitListNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminTmFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "MessageDialogs.h"
#include "SnapinData.h"
#include "TmWaitListDialog.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace lists = AdminTmWaitListFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVTmModule", text);
}

// Stores an empty text as null, so that a description left blank reads as no value instead of an
// empty string.
void SetNullableText(Field& field, const QString& text)
{
    if (text.isEmpty())
        field.Clear();
    else
        field.SetAsString(text);
}

// The dialog's name and description into the current row, which is being edited or appended.
void StoreListRow(DataSet& list, const TfrmTmWaitList& dialog)
{
    // The name is stored as it stands, without the null rule of the description. Post ends the
    // Edit or Append that the caller must have begun.
    list.FieldByName(QStringLiteral("Name")).SetAsString(dialog.Name());
    SetNullableText(list.FieldByName(QStringLiteral("Description")), dialog.Description());
    list.Post();
}

// One appended category row per category of the dialog, each naming the list (0: a new one).
void AppendCategories(DataSet& categories, const TfrmTmWaitList& dialog, int waitListId)
{
    // With ids 3 and 8 and list 12 this posts the rows (12, 3) and (12, 8).
    for (const int termId : dialog.CategoryIds()) {
        categories.Append();
        categories.FieldByName(QStringLiteral("TmWaitListID")).SetAsInteger(waitListId);
        categories.FieldByName(QStringLiteral("TermID")).SetAsInteger(termId);
        categories.Post();
    }
}

// The dialog on the stored list; true when OK saved it.
bool SaveEditedList(int waitListId, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade facade = CoAdminTmWaitList::CreateRemote(serverName);
    const FacadeDataSet list = facade.Call(ticket, lists::GetWaitList, waitListId);
    const FacadeDataSet categories = facade.Call(ticket, lists::GetWaitListCategories, waitListId);
    // A list deleted on the server meanwhile comes back without rows. No dialog opens then, and
    // the false result is the same as for Cancel.
    list->First();
    if (list->IsEmpty())
        return false;

    TfrmTmWaitList dialog(QApplication::activeWindow());
    for (categories->First(); !categories->Eof(); categories->Next())
        dialog.AddCategory(categories->FieldByName(QStringLiteral("TermName")).AsString(),
                           categories->FieldByName(QStringLiteral("TermID")).AsInteger());
    dialog.SetCategoryChoices(facade.Call(ticket, lists::GetCategories));
    dialog.SetName(list->FieldByName(QStringLiteral("Name")).AsString());
    dialog.SetDescription(list->FieldByName(QStringLiteral("Description")).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return false;

    list->Edit();
    StoreListRow(*list, dialog);
    // The categories are replaced as a whole instead of compared: with 3 and 8 stored and 8 and 9
    // in the dialog, 3 and 8 are deleted, then 8 and 9 appended. Each pass removes the last row,
    // so the loop ends on an empty dataset.
    while (!categories->IsEmpty()) {
        categories->Last();
        categories->Delete();
    }
    AppendCategories(*categories, dialog, waitListId);
    CoAdminTmWaitList::CreateRemote(serverName).Call(ticket, lists::SaveWaitList, FacadeDelta(*list), FacadeDelta(*categories));
    return true;
}

} // namespace

TZVTmModule::TZVTmModule(TZVTmWaitListRootItem& node) : pmTmWaitList(std::make_unique<QMenu>())
{
    pmTmWaitList->setObjectName(QStringLiteral("pmTmWaitList"));
    miNewWaitList = pmTmWaitList->addAction(Translated("New waitinglist"));
    miNewWaitList->setObjectName(QStringLiteral("miNewWaitList"));
    // The lambda keeps a reference to the node, which holds because the node owns this module.
    // With the module as context object, the connection ends when the module is destroyed.
    connect(miNewWaitList, &QAction::triggered, this, [&node] { node.NewWaitList(); });
}

// Defined here because the header only forward-declares QMenu, and destroying the unique_ptr needs
// the complete type.
TZVTmModule::~TZVTmModule() = default;

bool EditWaitList(int waitListId, const QString& serverName, const QString& ticket)
{
    try {
        return SaveEditedList(waitListId, serverName, ticket);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

// The module receives this node while it is still being constructed, so its constructor may only
// keep the reference for later clicks and not call into the node.
TZVTmWaitListRootItem::TZVTmWaitListRootItem(TScopeItems& collection, TWaitListChildren children)
    : TZVScopeItem(collection), m_module(std::make_unique<TZVTmModule>(*this)), m_children(std::move(children))
{
    SetText(Translated("Waitinglist"));
    SetImageIndex(kImageWaitList);
    SetOpenImageIndex(kImageWaitList);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    ContextMenu = m_module->pmTmWaitList.get();
    SetHasChildren(true);
}

TZVTmWaitListRootItem::~TZVTmWaitListRootItem() = default;

// Exceptions from the server are not caught here but pass to whoever populates the node. Each
// child gets the same callback for its own children.
void TZVTmWaitListRootItem::Populate()
{
    const FacadeDataSet rows = CoAdminTmWaitList::CreateRemote(GetServerName()).Call(GetSessionTicket(), lists::GetWaitLists);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto& list = ScopeItems().Add<TZVTmWaitListScopeItem>(rows->FieldByName(QStringLiteral("TmWaitListID")).AsInteger(),
                                                              rows->FieldByName(QStringLiteral("Name")).AsString(), m_children);
        list.SetSubItems({rows->FieldByName(QStringLiteral("Description")).AsString()});
    }
}

void TZVTmWaitListRootItem::NewWaitList()
{
    try {
        const QString server = GetServerName();
        const QString ticket = GetSessionTicket();
        TfrmTmWaitList dialog(Snapin().MainWindow());
        dialog.SetCategoryChoices(CoAdminTmWaitList::CreateRemote(server).Call(ticket, lists::GetCategories));
        if (dialog.exec() != QDialog::Accepted)
            return;
        const TRemoteFacade facade = CoAdminTmWaitList::CreateRemote(server);
        const FacadeDataSet list = facade.Call(ticket, lists::GetNewWaitLists);
        // A new list has no id yet, so 0 is used both to fetch the category dataset and as the
        // list id in the appended rows.
        const FacadeDataSet categories = facade.Call(ticket, lists::GetWaitListCategories, 0);
        list->Append();
        StoreListRow(*list, dialog);
        AppendCategories(*categories, dialog, 0);
        facade.Call(ticket, lists::SaveWaitList, FacadeDelta(*list), FacadeDelta(*categories));
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

TZVTmWaitListScopeItem::TZVTmWaitListScopeItem(TScopeItems& collection, int waitListId, const QString& name,
                                               const TWaitListChildren& children)
    : TZVScopeItem(collection), m_waitListId(waitListId), m_children(children)
{
    // An empty callback converts to false, so a list placed without one shows no children. This
    // matches the check in Populate.
    SetHasChildren(bool(m_children));
    SetText(name);
    SetImageIndex(kImageWaitList);
    SetOpenImageIndex(kImageWaitList);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    OnScopeProperties = [this] { Edit(); };
    OnScopeDelete = [this] { return Delete(); };
}

void TZVTmWaitListScopeItem::Populate()
{
    if (m_children)
        m_children(*this);
}

void TZVTmWaitListScopeItem::Edit()
{
    if (!EditWaitList(m_waitListId, GetServerName(), GetSessionTicket()))
        return;
    // The parent is refreshed, not this node, because the parent's Populate reads the name and
    // description. A parent of another type gives null and is left alone.
    if (auto* above = dynamic_cast<TZVScopeItem*>(Parent()))
        above->Refresh();
}

bool TZVTmWaitListScopeItem::Delete()
{
    if (ShowMessageDlg(Translated("Do you want to delete waitinglist: %1 ?").arg(Text()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return false;
    try {
        const TRemoteFacade facade = CoAdminTmWaitList::CreateRemote(GetServerName());
        const FacadeDataSet list = facade.Call(GetSessionTicket(), lists::GetWaitList, m_waitListId);
        list->First();
        // A list that is already gone leaves nothing to delete, yet the call still goes out and
        // the result is true, as for a delete that took place. The categories are passed as
        // nullopt, since no delta is made for them.
        if (!list->IsEmpty())
            list->Delete();
        facade.Call(GetSessionTicket(), lists::SaveWaitList, FacadeDelta(*list), std::nullopt);
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
