/*
 * Builds the tree of wards, rooms and bedplaces below a unit and carries out its new, edit and
 * delete commands. A node reads its members from the server in Populate, putting a node for the
 * inactive ones first, and creates the next level's nodes or rows from the result. The nodes of
 * one tree share a module that owns their menus, and a menu command finds its node through the
 * menu's tag. After a change the list concerned is read again instead of being patched.
 */
#include "WardNodes.h"

#include "DataSetField.h"
#include "EditInPatient.h"
#include "InPatientLevels.h"
#include "MessageDialogs.h"
#include "SnapinData.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

const QString kName = QStringLiteral("Name");
const QString kDescription = QStringLiteral("Description");
const QString kActive = QStringLiteral("Active");

// The dialog set up for one member of a level; the caller loads and shows it.
std::unique_ptr<TZVEditInPatient> InPatientDialog(const TInPatientLevel& level, const char* caption, const TZVScopeItem& node)
{
    // The main window is the Qt parent, but the unique_ptr deletes the dialog first, and a QObject
    // removes itself from its parent when destroyed. ID and ParentID stay 0 until the caller sets
    // them.
    auto dialog = std::make_unique<TZVEditInPatient>(node.Snapin().MainWindow());
    dialog->setWindowTitle(InPatientText(caption));
    dialog->ServerName = node.GetServerName();
    dialog->Ticket = node.GetSessionTicket();
    dialog->Kind = level.kind;
    return dialog;
}

// Every node of the wards shows the same two columns.
void SetInPatientColumns(TScopeItem& node)
{
    // The first column shows the node's text and the second its single sub-item, the description.
    node.Columns = {{InPatientText("Name"), 250}, {InPatientText("Description"), 250}};
}

// The member's own actions on a ward or room node: properties and delete.
void SetMemberVerbs(TZVInPatientListItem& node, const TInPatientLevel& level)
{
    // The level passed here is the node's own, not that of its members: a ward node uses the ward
    // level here and the room level to list its rooms. The list above is refreshed because that is
    // where the edited name, description and active state show.
    node.OnScopeProperties = [&node, &level] {
        try {
            if (EditInPatientMember(level, node.ID(), node))
                if (auto* above = dynamic_cast<TZVScopeItem*>(node.Parent()))
                    above->Refresh();
        } catch (const std::exception& failure) {
            ShowFailure(failure);
        }
    };
    // Nothing is refreshed here; the result tells the caller of OnScopeDelete whether the member
    // has left its list.
    node.OnScopeDelete = [&node, &level] { return DeleteInPatientMember(level, node.ID(), node.Text(), node); };
}

// A member's save after the confirmation; false when the server refused it.
bool DeleteRow(const TInPatientLevel& level, int id, const TZVScopeItem& node)
{
    try {
        // The row is fetched, deleted in the local dataset and sent back as a delta, so a delete
        // uses the same save operation as an edit.
        const FacadeDataSet row =
            CoAdminInPatient::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), level.getOne, id);
        row->First();
        row->Delete();
        CoAdminInPatient::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), level.save, FacadeDelta(*row));
        return true;
    } catch (const std::exception&) {
        return false; // every failure may be the server's refusal of a member in use
    }
}

// After a refused delete: the re-read member, made inactive when the user agrees.
bool InactivateRefused(const TInPatientLevel& level, int id, const QString& caption, const TZVScopeItem& node)
{
    // The member is read afresh, because the dataset in DeleteRow already had its row deleted and
    // is gone by now.
    const FacadeDataSet row =
        CoAdminInPatient::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), level.getOne, id);
    // A member someone else has removed counts as deleted: the caller gets true and no message
    // appears.
    if (row->RecordCount() != 1)
        return true; // gone meanwhile
    row->First();
    // An inactive member in use has no further step to offer, so it gets the refusal text and
    // stays in its list.
    if (!row->FieldByName(kActive).AsBoolean()) {
        ShowMessageDlg(InPatientText(level.inUseRefusal).arg(caption), MsgDlgType::mtCustom, mbOK);
        return false;
    }
    if (ShowMessageDlg(InPatientText(level.inUseOffer).arg(caption), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    // An exception from this second save is not caught here; DeleteInPatientMember shows it and
    // returns false.
    row->Edit();
    row->FieldByName(kActive).SetAsBoolean(false);
    row->Post();
    CoAdminInPatient::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), level.save, FacadeDelta(*row));
    return true;
}

} // namespace

bool EditInPatientMember(const TInPatientLevel& level, int id, const TZVScopeItem& node)
{
    const std::unique_ptr<TZVEditInPatient> dialog = InPatientDialog(level, level.editCaption, node);
    dialog->ID = id;
    dialog->Load();
    return dialog->exec() == QDialog::Accepted;
}

// For an active ward in use, Yes to the question leads to a refused delete, then to the offer; Yes
// again stores it as inactive and returns true. No to either one returns false, and No to the
// first does so before any server call.
bool DeleteInPatientMember(const TInPatientLevel& level, int id, const QString& caption, const TZVScopeItem& node)
{
    if (ShowMessageDlg(InPatientText(level.deleteQuestion).arg(caption), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    if (DeleteRow(level, id, node))
        return true;
    // DeleteRow hides its failure because the next step explains it; from here on a failure is
    // shown, as nothing follows.
    try {
        return InactivateRefused(level, id, caption, node);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

// Each menu is named after the node it opens on but creates the level listed there: the ward menu
// on the Wards node makes wards, the room menu on a ward makes rooms, the bed menu on a room makes
// bedplaces.
TZVInPatientModule::TZVInPatientModule()
    : PopupMenuWard(std::make_unique<QMenu>()), PopupMenuRoom(std::make_unique<QMenu>()), PopupMenuBed(std::make_unique<QMenu>())
{
    PopupMenuWard->setObjectName(QStringLiteral("PopupMenuWard"));
    PopupMenuRoom->setObjectName(QStringLiteral("PopupMenuRoom"));
    PopupMenuBed->setObjectName(QStringLiteral("PopupMenuBed"));
    miNewWard = AddNewCommand(*PopupMenuWard, QStringLiteral("miNewWard"), WardLevel().newCaption);
    miNewRoom = AddNewCommand(*PopupMenuRoom, QStringLiteral("miNewRoom"), RoomLevel().newCaption);
    miNewBed = AddNewCommand(*PopupMenuBed, QStringLiteral("miNewBed"), BedLevel().newCaption);
}

TZVInPatientModule::~TZVInPatientModule() = default;

QAction* TZVInPatientModule::AddNewCommand(QMenu& menu, const QString& name, const char* caption)
{
    QAction* action = menu.addAction(InPatientText(caption));
    action->setObjectName(name);
    // The action is captured so that the slot can read the tag of the menu it belongs to. Naming
    // this as the context object ends the connection when the module is destroyed.
    connect(action, &QAction::triggered, this, [this, action] { miNewClick(action); });
    return action;
}

void TZVInPatientModule::miNewClick(const QAction* action)
{
    // The tag must be set before the command is triggered. A null node or one of another type
    // gives a null cast, and the command does nothing.
    if (auto* node = dynamic_cast<TZVInPatientListItem*>(MenuTagOf(action).node))
        node->NewMember();
}

TZVInPatientListItem::TZVInPatientListItem(TScopeItems& collection, const TInPatientLevel& members, int id, bool active,
                                           std::shared_ptr<TZVInPatientModule> module)
    : TZVScopeItem(collection), m_members(members), m_id(id), m_active(active), m_module(std::move(module))
{
    SetInPatientColumns(*this);
    // Members are not read until Populate, so the node is declared expandable up front, even if it
    // turns out to be empty.
    SetHasChildren(true);
}

void TZVInPatientListItem::Populate()
{
    // Only a node of active members adds the inactive one. Without this test an inactive node
    // would contain another inactive node, and so on at every expansion.
    if (m_active)
        AddInactiveNode();
    const FacadeDataSet rows =
        CoAdminInPatient::CreateRemote(GetServerName()).Call(GetSessionTicket(), m_members.getList, m_id, m_active);
    for (rows->First(); !rows->Eof(); rows->Next())
        AddMember(*rows);
}

void TZVInPatientListItem::NewMember()
{
    try {
        const std::unique_ptr<TZVEditInPatient> dialog = InPatientDialog(m_members, m_members.newCaption, *this);
        // This node's id becomes the new member's parent, while the dialog's ID stays 0 and so
        // makes Load ask for a new row. The refresh is on this node, since the member appears
        // below it.
        dialog->ParentID = m_id;
        dialog->Load();
        if (dialog->exec() == QDialog::Accepted)
            Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

// A scope member's caption and column from its row.
template <typename Node>
void AddMemberNode(TZVInPatientListItem& list, DataSet& row, const TInPatientLevel& level)
{
    // The key becomes the new node's id and thus the parent id of its own members. Passing the
    // module on keeps the menus alive as long as any node uses them.
    auto& node = list.ScopeItems().Add<Node>(row.FieldByName(level.keyField).AsInteger(), list.SharedModule());
    node.SetText(row.FieldByName(kName).AsString());
    node.SetSubItems({row.FieldByName(kDescription).AsString()});
}

// The top of the tree creates the one module that the nodes below share. ContextMenu is a plain
// pointer into it, valid because the node holds the module too.
TZVWardRoot::TZVWardRoot(TScopeItems& collection, int unitId)
    : TZVWardRoot(collection, unitId, true, std::make_shared<TZVInPatientModule>())
{
    SetText(InPatientText("Wards"));
    ContextMenu = Module().PopupMenuWard.get();
}

TZVWardRoot::TZVWardRoot(TScopeItems& collection, int unitId, bool active, std::shared_ptr<TZVInPatientModule> module)
    : TZVInPatientListItem(collection, WardLevel(), unitId, active, std::move(module))
{
}

void TZVWardRoot::AddInactiveNode()
{
    ScopeItems().Add<TZVInActiveWard>(UnitID(), SharedModule());
}

void TZVWardRoot::AddMember(DataSet& row)
{
    AddMemberNode<TZVWardItem>(*this, row, WardLevel());
}

// AddMember is inherited, so the wards listed here are ordinary ward nodes with menu, properties
// and delete.
TZVInActiveWard::TZVInActiveWard(TScopeItems& collection, int unitId, std::shared_ptr<TZVInPatientModule> module)
    : TZVWardRoot(collection, unitId, false, std::move(module))
{
    SetText(InPatientText("Inactive wards"));
}

// Image, menu and member commands are set here and not in the protected constructor, so the
// inactive rooms node, which stands for no ward of its own, goes without them.
TZVWardItem::TZVWardItem(TScopeItems& collection, int wardId, std::shared_ptr<TZVInPatientModule> module)
    : TZVWardItem(collection, wardId, true, std::move(module))
{
    SetImageIndex(kImageWard);
    SetOpenImageIndex(kImageWard);
    ContextMenu = Module().PopupMenuRoom.get();
    SetMemberVerbs(*this, WardLevel());
}

TZVWardItem::TZVWardItem(TScopeItems& collection, int wardId, bool active, std::shared_ptr<TZVInPatientModule> module)
    : TZVInPatientListItem(collection, RoomLevel(), wardId, active, std::move(module))
{
}

void TZVWardItem::AddInactiveNode()
{
    ScopeItems().Add<TZVInActiveRoom>(WardID(), SharedModule());
}

void TZVWardItem::AddMember(DataSet& row)
{
    AddMemberNode<TZVRoomItem>(*this, row, RoomLevel());
}

TZVInActiveRoom::TZVInActiveRoom(TScopeItems& collection, int wardId, std::shared_ptr<TZVInPatientModule> module)
    : TZVWardItem(collection, wardId, false, std::move(module))
{
    SetText(InPatientText("Inactive rooms"));
}

TZVRoomItem::TZVRoomItem(TScopeItems& collection, int roomId, std::shared_ptr<TZVInPatientModule> module)
    : TZVRoomItem(collection, roomId, true, std::move(module))
{
    SetImageIndex(kImageRoom);
    SetOpenImageIndex(kImageRoom);
    ContextMenu = Module().PopupMenuBed.get();
    SetMemberVerbs(*this, RoomLevel());
}

TZVRoomItem::TZVRoomItem(TScopeItems& collection, int roomId, bool active, std::shared_ptr<TZVInPatientModule> module)
    : TZVInPatientListItem(collection, BedLevel(), roomId, active, std::move(module))
{
    // Set in the protected constructor, unlike the room's own commands, so that rows below the
    // inactive bedplaces node can be edited and deleted as well.
    OnResultProperties = [this](TResultItem& row) {
        const auto* bed = dynamic_cast<const TZVBedItem*>(&row);
        if (!bed)
            return;
        try {
            if (EditInPatientMember(BedLevel(), bed->BedID(), *this))
                Refresh();
        } catch (const std::exception& failure) {
            ShowFailure(failure);
        }
    };
    OnResultDelete = [this](TResultItem& row) {
        // The refresh comes last, as it rebuilds the rows and the bed pointer must not be used
        // after it.
        if (const auto* bed = dynamic_cast<const TZVBedItem*>(&row);
            bed && DeleteInPatientMember(BedLevel(), bed->BedID(), bed->Text(), *this))
            Refresh();
    };
}

void TZVRoomItem::AddInactiveNode()
{
    ScopeItems().Add<TZVInActiveBed>(RoomID(), SharedModule());
}

void TZVRoomItem::AddMember(DataSet& row)
{
    // Bedplaces have no members, so they become rows in the result list and not nodes in the tree.
    auto& bed = ResultItems().Add<TZVBedItem>(row.FieldByName(BedLevel().keyField).AsInteger());
    bed.SetText(row.FieldByName(kName).AsString());
    bed.SetSubItems({row.FieldByName(kDescription).AsString()});
}

TZVInActiveBed::TZVInActiveBed(TScopeItems& collection, int roomId, std::shared_ptr<TZVInPatientModule> module)
    : TZVRoomItem(collection, roomId, false, std::move(module))
{
    SetText(InPatientText("Inactive bedplaces"));
}

TZVBedItem::TZVBedItem(TResultItems& collection, int bedId) : TZVResultItem(collection), m_bedId(bedId) {}

} // namespace qor
