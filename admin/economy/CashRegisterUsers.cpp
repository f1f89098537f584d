#include "CashRegisterUsers.h"

#include "DataSet.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"

namespace qor {

void TZVUserRootInEcCashRegItem::RemoveUser(const TZVUserResultItem& row)
{
    CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), EcAdminFacade::RemoveCashRegisterUser, OwnerID, row.UserID);
}

std::unique_ptr<DataSet> TZVUserRootInEcCashRegItem::GetLinkedUsers()
{
    return CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), EcAdminFacade::GetCashRegisterUsers, OwnerID);
}

void TZVUserRootInEcCashRegItem::AddUser(int userId)
{
    CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), EcAdminFacade::AddCashRegisterUser, OwnerID, userId);
}

} // namespace qor
