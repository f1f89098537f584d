/*
 * Describes three kinds of links for the console's link nodes: units of an access level, and units
 * and access levels of a waiting list. Each kind starts from a shared description for units or
 * access levels and replaces the three callbacks that list, add and remove links with calls to a
 * planner facade. The node classes at the end merely pair a kind with the id of the record they
 * hang below; the base class does the rest. Callbacks capture nothing and take server and session
 * from the node passed in, so one kind can serve nodes of several servers.
 */
#include "PlannerAccessNodes.h"

#include "AccessLevelNodes.h"
#include "AdminFacades.h"
#include "AdminTmFacades.h"
#include "UnitNodes.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace access = AdminTmAccessFacade;
namespace lists = AdminTmWaitListFacade;

const TAdminLinkKind& PlannerUnitsOfAccessLevel()
{
    // Built on the first call and then kept until the program ends, so the reference returned
    // stays valid for any node. The translated caption is likewise fixed at that first call.
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind units = LinkedUnitsKind();
        units.text = QCoreApplication::translate("TZVTmAccessUnitRootItem", "Access to Time Managers");
        units.linked = [](const TZVScopeItem& node, int levelId) {
            return CoAdminTmAccess::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), access::GetUnits, levelId);
        };
        units.add = [](const TZVScopeItem& node, int levelId, int unitId) {
            // The facade takes the unit before the level, the reverse of the callback's own
            // parameters. For level 3 and unit 7 the call must pass 7, 3; both are plain ints, so
            // the compiler would not notice a swap.
            CoAdminTmAccess::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), access::AddUnit, unitId, levelId);
        };
        units.remove = [](const TZVScopeItem& node, int levelId, int unitId) {
            CoAdminTmAccess::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), access::RemoveUnit, unitId, levelId);
        };
        return units;
    }();
    return kind;
}

// Keeps the caption that LinkedUnitsKind supplies and replaces just the three callbacks.
const TAdminLinkKind& UnitsOfWaitList()
{
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind units = LinkedUnitsKind();
        units.linked = [](const TZVScopeItem& node, int waitListId) {
            return CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::GetWaitListUnits, waitListId);
        };
        units.add = [](const TZVScopeItem& node, int waitListId, int unitId) {
            // Here the waiting list comes first, in the same order as the callback's parameters:
            // list 3 and unit 7 are sent as 3, 7. The access level calls above differ, so the
            // argument order cannot be copied between them.
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::AddUnit, waitListId, unitId);
        };
        units.remove = [](const TZVScopeItem& node, int waitListId, int unitId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::RemoveUnit, waitListId, unitId);
        };
        return units;
    }();
    return kind;
}

const TAdminLinkKind& AccessLevelsOfWaitList()
{
    static const TAdminLinkKind kind = [] {
        // Starts from the access level description, not the unit one, so the last id given to add
        // and remove is an access level's.
        TAdminLinkKind levels = LinkedAccessLevelsKind();
        levels.linked = [](const TZVScopeItem& node, int waitListId) {
            return CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::GetWaitListAccessLevels, waitListId);
        };
        levels.add = [](const TZVScopeItem& node, int waitListId, int levelId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::AddAccessLevel, waitListId, levelId);
        };
        levels.remove = [](const TZVScopeItem& node, int waitListId, int levelId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::RemoveAccessLevel, waitListId, levelId);
        };
        return levels;
    }();
    return kind;
}

} // namespace

// The accessLevelId given here comes back as the levelId argument of the callbacks, so it has to
// be the id of the record above this node, not of a linked unit.
TZVTmAccessUnitRootItem::TZVTmAccessUnitRootItem(TScopeItems& collection, int accessLevelId)
    : TZVLinkRootItem(collection, PlannerUnitsOfAccessLevel(), accessLevelId)
{
}

TZVUnitRootInWaitList::TZVUnitRootInWaitList(TScopeItems& collection, int waitListId)
    : TZVLinkRootItem(collection, UnitsOfWaitList(), waitListId)
{
}

TZVAccessLevelRootInWaitList::TZVAccessLevelRootInWaitList(TScopeItems& collection, int waitListId)
    : TZVLinkRootItem(collection, AccessLevelsOfWaitList(), waitListId)
{
}

} // namespace qor
