/*
 * Supplies the server calls that let the general link list show, add and remove the care units of
 * a cash register.
 */
#include "CashRegisterUnits.h"

#include "DataSet.h"
#include "EcAdminCoClass.h"
#include "EcMainItemFacade.h"
#include "UnitNodes.h"

namespace qor {

namespace {

TRemoteFacade EcAdmin(const TZVScopeItem& node)
{
    return CoEcAdmin::CreateRemote(node.GetServerName());
}

// Starts from LinkedUnitsKind and replaces its three server callbacks, keeping its other settings.
// The kind is built once and shared by all registers, so the callbacks capture nothing and take
// the node and register id as arguments.
const TAdminLinkKind& UnitsOfCashRegister()
{
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind units = LinkedUnitsKind();
        units.linked = [](const TZVScopeItem& node, int ecCashRegId) {
            return EcAdmin(node).Call(node.GetSessionTicket(), EcMainItemFacade::GetCashRegisterUnits, ecCashRegId);
        };
        units.add = [](const TZVScopeItem& node, int ecCashRegId, int unitId) {
            EcAdmin(node).Call(node.GetSessionTicket(), EcMainItemFacade::AddCashRegisterToUnit, ecCashRegId, unitId);
        };
        units.remove = [](const TZVScopeItem& node, int ecCashRegId, int unitId) {
            EcAdmin(node).Call(node.GetSessionTicket(), EcMainItemFacade::RemoveCashRegisterFromUnit, ecCashRegId, unitId);
        };
        return units;
    }();
    return kind;
}

} // namespace

TZVUnitRootInEcCashRegItem::TZVUnitRootInEcCashRegItem(TScopeItems& collection, int ecCashRegId)
    : TZVLinkRootItem(collection, UnitsOfCashRegister(), ecCashRegId)
{
}

} // namespace qor
