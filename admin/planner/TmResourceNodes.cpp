/*
 * Shows a unit's planner resources in three nodes of one class, told apart by their listing value,
 * and carries out the commands on them. The constructor ties menu actions and row callbacks to the
 * methods, and the unit's own listing adds the other two as children when it is populated. All
 * three fetch the same rows from the server and differ in what Lists lets through. New, edited and
 * deleted resources go back as the delta of a fetched data set, and a command that succeeds ends
 * in Refresh instead of patching the rows itself.
 */
#include "TmResourceNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminTmFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"
#include "SnapinData.h"
#include "TmResourceDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>

namespace qor {

namespace {

namespace resources = AdminTmResourceFacade;

// Qt finds a translation by context and source text together, so changing a text or this context
// loses its translation until the catalogue is changed too.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVTmResourceRootItem", text);
}

// The dialog's values into the current row, which is being edited or appended.
void StoreResourceRow(DataSet& resource, const TfrmTmResource& dialog)
{
    resource.FieldByName(QStringLiteral("Name")).SetAsString(dialog.Name());
    // The owner is not written here: NewResource sets it itself, and an edited resource keeps the
    // one it has.
    Field& description = resource.FieldByName(QStringLiteral("Description"));
    // No description is stored as null, not as an empty string.
    if (dialog.Description().isEmpty())
        description.Clear();
    else
        description.SetAsString(dialog.Description());
    resource.FieldByName(QStringLiteral("Active")).SetAsBoolean(dialog.Active());
}

// Gives null for a row of another class, and the callbacks in the constructor then do nothing.
const TZVTmResourceItem* ResourceRow(const TResultItem& row)
{
    return dynamic_cast<const TZVTmResourceItem*>(&row);
}

} // namespace

TZVTmResourceRootItem::TZVTmResourceRootItem(TScopeItems& collection, int unitId, TListing listing)
    : TZVScopeItem(collection), m_unitId(unitId), m_listing(listing)
{
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Name"), 200}, {Translated("Owner"), 200}, {Translated("Description"), 200}};
    // The listing decides the text and the menu; Inactive gets no menu at all.
    switch (listing) {
    case TListing::Own:
        SetText(Translated("Planner resources"));
        // Announces children before they exist; Populate adds them, and only for this listing.
        SetHasChildren(true);
        m_menu = std::make_unique<QMenu>();
        m_menu->setObjectName(QStringLiteral("pmTmResource"));
        m_new = m_menu->addAction(Translated("New planner resource"));
        m_new->setObjectName(QStringLiteral("miNewTimeResource"));
        // The menu is the connection's context object and belongs to this node, so the connection
        // ends with the menu and the captured pointer is not used after the node is gone.
        QObject::connect(m_new, &QAction::triggered, m_menu.get(), [this] { NewResource(); });
        break;
    case TListing::Inactive:
        SetText(Translated("Inactive"));
        break;
    case TListing::Shared:
        SetText(Translated("Shared"));
        m_menu = std::make_unique<QMenu>();
        m_menu->setObjectName(QStringLiteral("pmTmResourceShared"));
        m_add = m_menu->addAction(Translated("Add planner resource"));
        m_add->setObjectName(QStringLiteral("miAddTimeResource"));
        QObject::connect(m_add, &QAction::triggered, m_menu.get(), [this] { AddSharedResources(); });
        break;
    }
    // Null for Inactive, whose case creates no menu.
    ContextMenu = m_menu.get();
    // Rows of Shared belong to other units, so deleting one only unshares it, and the early return
    // leaves them without a properties handler.
    if (Shared()) {
        OnResultDelete = [this](TResultItem& row) {
            if (const auto* resource = ResourceRow(row))
                RemoveSharedResource(*resource);
        };
        return;
    }
    OnResultProperties = [this](TResultItem& row) {
        if (const auto* resource = ResourceRow(row))
            EditResource(*resource);
    };
    OnResultDelete = [this](TResultItem& row) {
        if (const auto* resource = ResourceRow(row))
            DeleteResource(*resource);
    };
}

// Defined here because the unique_ptr needs the complete QMenu type to delete it, and the header
// only declares that class.
TZVTmResourceRootItem::~TZVTmResourceRootItem() = default;

// Decides which listing a row belongs to. For unit 7, an active row owned by 7 goes to Own, an
// inactive one owned by 7 to Inactive, and an active one owned by 9 to Shared; an inactive one
// owned by 9 appears in none.
bool TZVTmResourceRootItem::Lists(bool active, int ownedBy) const
{
    if (Shared())
        return active && ownedBy != m_unitId;
    // Inactive() is false for Own, which therefore takes active rows, and true for Inactive, which
    // takes the others.
    return active != Inactive() && ownedBy == m_unitId;
}

void TZVTmResourceRootItem::Populate()
{
    // The children are built with the other two listings, so they add no children of their own and
    // the nesting stops there.
    if (m_listing == TListing::Own) {
        ScopeItems().Add<TZVTmResourceRootItem>(m_unitId, TListing::Inactive);
        ScopeItems().Add<TZVTmResourceRootItem>(m_unitId, TListing::Shared);
    }
    const FacadeDataSet rows =
        CoAdminTmResource::CreateRemote(GetServerName()).Call(GetSessionTicket(), resources::GetUnitResources, m_unitId);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (!Lists(rows->FieldByName(QStringLiteral("Active")).AsBoolean(),
                   rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger()))
            continue;
        auto& row = ResultItems().Add<TZVTmResourceItem>(rows->FieldByName(QStringLiteral("TmResourceID")).AsInteger());
        row.SetText(rows->FieldByName(QStringLiteral("Name")).AsString());
        // In the order of the Owner and Description columns set up in the constructor; the row's
        // text fills Name.
        row.SetSubItems({rows->FieldByName(QStringLiteral("OwnedByName")).AsString(),
                         rows->FieldByName(QStringLiteral("Description")).AsString()});
    }
}

void TZVTmResourceRootItem::NewResource()
{
    try {
        TfrmTmResource dialog(Snapin().MainWindow());
        dialog.SetActive(true);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Nothing is asked of the server until the dialog is accepted, so Cancel leaves no trace.
        const TRemoteFacade facade = CoAdminTmResource::CreateRemote(GetServerName());
        // Provides the data set with the resource fields, to which the new row is appended.
        const FacadeDataSet resource = facade.Call(GetSessionTicket(), resources::GetNewResources);
        resource->Append();
        StoreResourceRow(*resource, dialog);
        resource->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_unitId);
        // Posted before the delta is taken, so that the finished row is part of what is sent.
        resource->Post();
        facade.Call(GetSessionTicket(), resources::SaveResources, FacadeDelta(*resource));
        Refresh();
    } catch (const std::exception& failure) {
        // These methods run from Qt signals, through which no exception may pass, so failures end
        // here as a message.
        ShowFailure(failure);
    }
}

void TZVTmResourceRootItem::AddSharedResources()
{
    try {
        TfrmAddTmResource picker(Snapin().MainWindow());
        // The picker needs session, unit and server before it opens, since it loads its lists and
        // shares the chosen resources itself; after OK only the refresh is left to do.
        picker.SetSessionTicket(GetSessionTicket());
        picker.SetUnitID(m_unitId);
        picker.SetFacadeServer(GetServerName());
        if (picker.exec() == QDialog::Accepted)
            Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVTmResourceRootItem::EditResource(const TZVTmResourceItem& row)
{
    try {
        const QString server = GetServerName();
        const QString ticket = GetSessionTicket();
        const FacadeDataSet resource = CoAdminTmResource::CreateRemote(server).Call(ticket, resources::GetResource,
                                                                                    row.TmResourceID());
        resource->First();
        // The resource can have vanished since the list was filled; then no dialog opens.
        if (resource->IsEmpty())
            return;
        TfrmTmResource dialog(Snapin().MainWindow());
        dialog.SetName(resource->FieldByName(QStringLiteral("Name")).AsString());
        dialog.SetDescription(resource->FieldByName(QStringLiteral("Description")).AsString());
        dialog.SetActive(resource->FieldByName(QStringLiteral("Active")).AsBoolean());
        const FacadeDataSet units = CoAdminTmResource::CreateRemote(server).Call(ticket, resources::GetResourceUnits,
                                                                                 row.TmResourceID());
        // For display only: the unit names are not read back after OK.
        for (units->First(); !units->Eof(); units->Next())
            dialog.lbUnit->addItem(units->FieldByName(QStringLiteral("Name")).AsString());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Edits the data set fetched before the dialog opened, so the delta is taken against the
        // values the user was shown.
        resource->Edit();
        StoreResourceRow(*resource, dialog);
        resource->Post();
        CoAdminTmResource::CreateRemote(server).Call(ticket, resources::SaveResources, FacadeDelta(*resource));
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVTmResourceRootItem::DeleteResource(const TZVTmResourceItem& row)
{
    if (ShowMessageDlg(Translated("Do you want to delete resource: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    try {
        const TRemoteFacade facade = CoAdminTmResource::CreateRemote(GetServerName());
        const FacadeDataSet resource = facade.Call(GetSessionTicket(), resources::GetResource, row.TmResourceID());
        resource->First();
        // If the resource is already gone there is nothing to delete, but the save and the refresh
        // still run.
        if (!resource->IsEmpty())
            resource->Delete();
        facade.Call(GetSessionTicket(), resources::SaveResources, FacadeDelta(*resource));
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // After a failure the list is left as it was.
        return;
    }
    // The row is a reference into the list being refreshed, so it must not be used after this
    // call.
    Refresh();
}

void TZVTmResourceRootItem::RemoveSharedResource(const TZVTmResourceItem& row)
{
    if (ShowMessageDlg(Translated("Do you want to remove shared resource %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return;
    try {
        // The unit comes first, then the resource. Both are plain integers, so swapping them would
        // still compile. The resource itself stays with its owner.
        CoAdminTmResource::CreateRemote(GetServerName())
            .Call(GetSessionTicket(), resources::UnshareResource, m_unitId, row.TmResourceID());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    Refresh();
}

} // namespace qor
