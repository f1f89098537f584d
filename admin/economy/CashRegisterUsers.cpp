/*
 * Supplies the server calls that let the general link list show, add and remove the users of a
 * cash register.
 */
#include "CashRegisterUsers.h"

#include "DataSet.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"

namespace qor {

namespace {

TRemoteFacade EcAdmin(const TZVScopeItem& node)
{
    return CoEcAdmin::CreateRemote(node.GetServerName());
}

// Built on first use and kept until the program ends, so handing out a reference is fine. One kind
// serves all registers: the callbacks capture nothing and get server, ticket and register from
// their arguments.
const TAdminLinkKind& UsersOfCashRegister()
{
    static const TAdminLinkKind kind = UserLinkKind(
        QStringLiteral("Users"), false,
        [](const TZVScopeItem& node, int ecCashRegId) {
            return EcAdmin(node).Call(node.GetSessionTicket(), EcAdminFacade::GetCashRegisterUsers, ecCashRegId);
        },
        [](const TZVScopeItem& node, int ecCashRegId, int userId) {
            EcAdmin(node).Call(node.GetSessionTicket(), EcAdminFacade::AddCashRegisterUser, ecCashRegId, userId);
        },
        [](const TZVScopeItem& node, int ecCashRegId, int userId) {
            EcAdmin(node).Call(node.GetSessionTicket(), EcAdminFacade::RemoveCashRegisterUser, ecCashRegId, userId);
        });
    return kind;
}

} // namespace

TZVUserRootInEcCashRegItem::TZVUserRootInEcCashRegItem(TScopeItems& collection, int ecCashRegId)
    : TZVLinkRootItem(collection, UsersOfCashRegister(), ecCashRegId)
{
}

} // namespace qor
