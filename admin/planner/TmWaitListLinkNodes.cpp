/*
 * Describes two nodes that link waiting lists to an owner, one for units and one for access
 * levels, and leaves their behaviour to the shared base class TZVLinkRootItem. LinkedWaitListsKind
 * supplies what both have in common: texts, columns, picker and edit dialog. Each owner's function
 * then adds its three server calls, for listing, adding and removing links. A description is built
 * once and shared by all nodes of its sort, so its functions get the node and the ids as arguments
 * and capture nothing.
 */
#include "TmWaitListLinkNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminTmFacades.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "TmWaitListNodes.h"
#include "ZVAddItems.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace waitLists = AdminTmWaitListFacade;

// Names the id column both in the picker's rows and in the linked rows, so both server results
// must carry it.
const QString kWaitListIdField = QStringLiteral("TmWaitListID");
const QString kNameField = QStringLiteral("Name");
const QString kDescriptionField = QStringLiteral("Description");

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVTmWaitListRootInCustom", text);
}

// The unnamed number is not used, as the picker loads the waiting lists without regard to the
// owner.
bool SelectWaitLists(const TZVScopeItem& node, int, TNamedIds& chosen)
{
    // The loader works from the session it is given and not from the node, so it captures nothing.
    const TPickerKind kind{
        QStringLiteral("ZVAddWaitLists"), Tr("Add waitinglist"), Tr("Waitinglists:"), [](const FacadeSession& session) {
            const FacadeDataSet rows =
                CoAdminTmWaitList::CreateRemote(session.serverName).Call(session.ticket, waitLists::GetWaitLists);
            return NamedIdsOf(*rows, kNameField, kWaitListIdField);
        }};
    return SelectItems(kind, {node.GetServerName(), node.GetSessionTicket()}, chosen);
}

// The rows, picker and dialog of the waiting lists linked to an owner; the owner's calls are the
// caller's.
TAdminLinkKind LinkedWaitListsKind()
{
    // Designated initialisers must keep the order in which TAdminLinkKind declares its members.
    // The calls for listing, adding and removing are still unset in the result.
    return {
        .text = Tr("Waitinglist"),
        .columns = {{Tr("Name"), 250}, {Tr("Description"), 250}},
        .image = kImageWaitList,
        .addCommand = Tr("Add waitinglist"),
        .removeQuestion = Tr("Do you want to remove waitlist %1 ?"),
        .keyField = kWaitListIdField,
        .select = SelectWaitLists,
        .edit = [](const TZVScopeItem& node, int,
                   int waitListId) { return EditWaitList(waitListId, node.GetServerName(), node.GetSessionTicket()); },
        .describe =
            [](TResultItem& row, DataSet& waitLists) {
                // Text and sub item follow the order of the two columns above.
                row.SetText(waitLists.FieldByName(kNameField).AsString());
                row.SetSubItems({waitLists.FieldByName(kDescriptionField).AsString()});
            },
    };
}

const TAdminLinkKind& WaitListsOfUnit()
{
    // Built on the first call and kept until the program ends, so the reference handed to the
    // nodes stays valid.
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind lists = LinkedWaitListsKind();
        lists.linked = [](const TZVScopeItem& node, int unitId) {
            return CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), waitLists::GetUnitWaitLists, unitId);
        };
        // The node passes the owner first, but the server call takes the waiting list first: unit
        // 7 and list 3 become AddUnit with 3, 7. Both are integers, so the compiler would not
        // notice a swap.
        lists.add = [](const TZVScopeItem& node, int unitId, int waitListId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), waitLists::AddUnit, waitListId, unitId);
        };
        // Turns the two ids round in the same way as adding does.
        lists.remove = [](const TZVScopeItem& node, int unitId, int waitListId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), waitLists::RemoveUnit, waitListId, unitId);
        };
        return lists;
    }();
    return kind;
}

const TAdminLinkKind& WaitListsOfAccessLevel()
{
    // Its own static copy, so setting the access level calls does not touch the description used
    // for units.
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind lists = LinkedWaitListsKind();
        lists.linked = [](const TZVScopeItem& node, int levelId) {
            return CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), waitLists::GetAccessLevelWaitLists, levelId);
        };
        // The same turn of arguments: level 2 and list 3 are sent as 3, 2.
        lists.add = [](const TZVScopeItem& node, int levelId, int waitListId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), waitLists::AddAccessLevel, waitListId, levelId);
        };
        lists.remove = [](const TZVScopeItem& node, int levelId, int waitListId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), waitLists::RemoveAccessLevel, waitListId, levelId);
        };
        return lists;
    }();
    return kind;
}

} // namespace

// The unit id is the owner id that the base class hands back to the functions of the description.
TZVTmWaitListRootInUnitItem::TZVTmWaitListRootInUnitItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, WaitListsOfUnit(), unitId)
{
}

TZVTmWaitListRootInAccItem::TZVTmWaitListRootInAccItem(TScopeItems& collection, int accessLevelId)
    : TZVLinkRootItem(collection, WaitListsOfAccessLevel(), accessLevelId)
{
}

} // namespace qor
