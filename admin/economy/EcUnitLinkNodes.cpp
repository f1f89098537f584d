/*
 * Lists the members linked to an economy unit and lets the user link, unlink and edit them. Two
 * constant tables hold what differs between care providers and Qor units: texts, images, key
 * field, server operations, picker and code dialog. The node class keeps a reference to one of
 * them and runs the same steps for both. The unit's id is not cached but read from the parent node
 * for each server call, and adding or unlinking ends with a refresh.
 */
#include "EcUnitLinkNodes.h"

#include "CashRegisterNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EditEcMemberCodes.h"
#include "MessageDialogs.h"
#include "SelectUnits.h"
#include "SelectUsers.h"
#include "SnapinItems.h"

#include <QCoreApplication>

namespace qor {

namespace {

// The context string is part of the lookup key: under another context the translations of these
// texts would not be found.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

// Converts the linked members to the dialog's type and back. The caller's list is touched only
// after OK, so a cancelled dialog leaves it as it was.
bool PickUsers(const TZVScopeItem& node, TNamedIds& members)
{
    QList<PickedUser> users;
    for (const TNamedId& member : members)
        users.append({member.name, member.id});
    if (!SelectUsers(node.GetSessionTicket(), node.GetServerName(), users, 0, true))
        return false;
    // The chosen users replace the list; without the clear, the members passed in would stay in
    // front of them.
    members.clear();
    for (const PickedUser& user : users)
        members.append({user.name, user.userId});
    return true;
}

bool PickUnits(const TZVScopeItem& node, TNamedIds& members)
{
    return SelectUnits(node.GetSessionTicket(), node.GetServerName(), members, true);
}

} // namespace

TEcResultItem::TEcResultItem(TResultItems& collection, int itemId, int image) : TZVResultItem(collection), m_itemId(itemId)
{
    SetImageIndex(image);
}

// The table is built on the first call and lives until the program ends, so nodes may keep a
// reference to it. Its texts are translated once, at that first call.
const TEcUnitLinkKind& EcUnitOwnersKind()
{
    static const TEcUnitLinkKind kind{Translated("Responsible care provider"),
                                      kImageEcUser,
                                      kImageEcUser,
                                      EcAdminFacade::Fields::kUserID,
                                      EcAdminFacade::GetEcUnitOwners,
                                      EcAdminFacade::AddEcUnitOwner,
                                      EcAdminFacade::RemoveEcUnitOwner,
                                      Translated("Edit owner codes from the cash register main node under application"),
                                      PickUsers,
                                      EditEcOwnerCode};
    return kind;
}

const TEcUnitLinkKind& EcUnitQorUnitsKind()
{
    // The image -1 makes the node's constructor set no image on the node itself; the rows still
    // get kImageEcRow.
    static const TEcUnitLinkKind kind{Translated("Tied Qor units"),
                                      -1,
                                      kImageEcRow,
                                      EcAdminFacade::Fields::kUnitID,
                                      EcAdminFacade::GetEcUnitQorUnits,
                                      EcAdminFacade::AddEcUnitQorUnit,
                                      EcAdminFacade::RemoveEcUnitQorUnit,
                                      Translated("Edit Qor Unit codes from the cash register main node under application"),
                                      PickUnits,
                                      EditQorUnitCode};
    return kind;
}

// Keeps only a reference to the kind, which must outlive the node.
TEcUnitLinkRootItem::TEcUnitLinkRootItem(TScopeItems& collection, const TEcUnitLinkKind& kind)
    : TEcScopeItem(collection), m_kind(kind)
{
    SetText(kind.text);
    // The parent's type decides both the menu and what a row's properties do: under a TEcUnitItem
    // the code dialog, otherwise just the message. Delete is wired in both cases.
    const bool underUnit = dynamic_cast<const TEcUnitItem*>(Parent()) != nullptr;
    ContextMenu = underUnit ? EconomyModuleOf(*this).PMEcGeneral.get() : nullptr;
    Columns = {{Translated("Name"), 250}};
    if (kind.image >= 0) {
        SetImageIndex(kind.image);
        SetOpenImageIndex(kind.image);
    }
    if (underUnit)
        OnResultProperties = [this](TResultItem& row) { EditCodes(row); };
    else
        OnResultProperties = [this](TResultItem&) { ShowMessageDlg(m_kind.editElsewhere, MsgDlgType::mtCustom, mbOK); };
    OnResultDelete = [this](TResultItem& row) { Unlink(row); };
    Update();
}

// Tries the two parent types that carry a unit id in turn, so the same node class works under
// either.
int TEcUnitLinkRootItem::EcUnitID() const
{
    if (const auto* unit = dynamic_cast<const TEcUnitItem*>(Parent()))
        return unit->EcUnitID();
    if (const auto* unit = dynamic_cast<const TEcUnitByCashRegItem*>(Parent()))
        return unit->EcUnitID();
    return 0;
}

void TEcUnitLinkRootItem::Populate()
{
    const FacadeDataSet members = CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), m_kind.linked, EcUnitID());
    for (members->First(); !members->Eof(); members->Next())
        ResultItems()
            .Add<TEcResultItem>(members->FieldByName(m_kind.keyField).AsInteger(), m_kind.rowImage)
            .SetText(members->FieldByName(EcAdminFacade::Fields::kName).AsString());
}

// Only adds links: the remove operation is not called here, even for a member the user drops in
// the picker.
void TEcUnitLinkRootItem::NewItem()
{
    const TRemoteFacade facade = CoEcAdmin::CreateRemote(GetServerName());
    TNamedIds members = NamedIdsOf(*facade.Call(GetSessionTicket(), m_kind.linked, EcUnitID()), EcAdminFacade::Fields::kName,
                                   m_kind.keyField);
    if (m_kind.pick(*this, members)) {
        const int ecModuleId = NearestEcModule(*this).EcModuleID();
        for (const TNamedId& member : members) {
            // A cancelled dialog skips that member alone. With results 1, -1 and 0 for three
            // members, the first and third are linked.
            if (m_kind.editCodes(member.id, member.name, GetSessionTicket(), GetServerName(), true, ecModuleId) >= 0)
                facade.Call(GetSessionTicket(), m_kind.add, EcUnitID(), member.id);
        }
    }
    Refresh();
}

// Calls the add operation only when the dialog saved (1); with 0 or -1 nothing is sent. The cast
// relies on Populate, which adds no other row type.
void TEcUnitLinkRootItem::EditCodes(TResultItem& row)
{
    const auto& member = static_cast<TEcResultItem&>(row);
    if (m_kind.editCodes(member.ItemID(), member.Text(), GetSessionTicket(), GetServerName(), false,
                         NearestEcModule(*this).EcModuleID()) == 1)
        CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), m_kind.add, EcUnitID(), member.ItemID());
}

void TEcUnitLinkRootItem::Unlink(TResultItem& row)
{
    const auto* member = dynamic_cast<const TEcResultItem*>(&row);
    if (!member)
        return;
    // A failure is shown and goes no further, so the refresh below runs whether or not the link
    // was removed.
    try {
        CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), m_kind.remove, EcUnitID(), member->ItemID());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    Refresh();
}

} // namespace qor
