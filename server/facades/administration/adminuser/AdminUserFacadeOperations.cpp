/*
 * Connects the user administration's calls to the functions that carry them out, each with the
 * kind of caller it is registered for. Among the calls registered directly, looking things up asks
 * for an administrator, changing users or their memberships for a unit administrator, and seeing
 * or ending login sessions for a system administrator. Calls on users' codes are handed to the
 * shared owner code, which gets the reach check for users along with the owner kind.
 */
#include "AdminPasswordPolicyStore.h"
#include "AdminUserFacade.h"
#include "AdminUserSessions.h"
#include "AdminUserSetup.h"
#include "AdminUserStore.h"
#include "CallContext.h"
#include "Dispatcher.h"
#include "OwnerCodes.h"

namespace qor {

namespace {

// Users keep their codes in the code systems of persons.
const OwnerCodes::TOwnerKind kUserCodeOwner{QStringLiteral("person"), AdminUserFacade::Fields::kUserID, RequireUserInReach};

} // namespace

void RegisterAdminUserFacade(Dispatcher& dispatcher)
{
    using namespace AdminUserFacade;
    dispatcher.Register(GetUsers, FacadeCaller::Administrator, AdminUsers::All);
    dispatcher.Register(GetLoggedInUsers, FacadeCaller::SystemAdministrator, AdminUserSessions::LoggedIn);
    dispatcher.Register(LogoutUserSession, FacadeCaller::SystemAdministrator, AdminUserSessions::Logout);
    // The lambda fixes the last argument, which the client doesn't send: false lists the unit's
    // users, true further down only its administrators.
    dispatcher.Register(GetUnitUsers, FacadeCaller::Administrator,
                        [](CallContext& context, int unitId) { return AdminUsers::OfUnit(context, unitId, false); });
    dispatcher.Register(RemoveUnitUser, FacadeCaller::UnitAdministrator, AdminUserUnits::RemoveMember);
    dispatcher.Register(AddUnitUser, FacadeCaller::UnitAdministrator, AdminUserUnits::AddMember);
    dispatcher.Register(GetUnitAdmins, FacadeCaller::Administrator,
                        [](CallContext& context, int unitId) { return AdminUsers::OfUnit(context, unitId, true); });
    // Granting and revoking share SetAdmin and differ only in the flag, so a change to its rules
    // affects both calls.
    dispatcher.Register(AddUnitAdmin, FacadeCaller::UnitAdministrator, [](CallContext& context, int userId, int unitId) {
        AdminUserUnits::SetAdmin(context, userId, unitId, true);
    });
    dispatcher.Register(RemoveUnitAdmin, FacadeCaller::UnitAdministrator, [](CallContext& context, int userId, int unitId) {
        AdminUserUnits::SetAdmin(context, userId, unitId, false);
    });
    dispatcher.Register(GetUnits, FacadeCaller::Administrator, AdminUserUnits::Units);
    dispatcher.Register(GetUser, FacadeCaller::Administrator, AdminUsers::One);
    dispatcher.Register(GetNewUser, FacadeCaller::Administrator, AdminUsers::Empty);
    // The data set arrives in a wrapper, while Save takes the data set itself, hence the
    // dereference.
    dispatcher.Register(SaveUser, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, const FacadeDataSet& user) { return AdminUsers::Save(context, *user); });
    dispatcher.Register(SetPassword, FacadeCaller::UnitAdministrator, AdminUsers::SetPassword);
    dispatcher.Register(GetUserIDByUserName, FacadeCaller::Administrator, AdminUsers::IdByUserName);
    // This call is answered by the password policy's reader, despite its general name.
    dispatcher.Register(GetSetting, FacadeCaller::Administrator, ReadPasswordPolicySetting);
    dispatcher.Register(SetUpUser, FacadeCaller::UnitAdministrator, AdminUserSetup::Apply);
    dispatcher.Register(GetAccessLevelUsers, FacadeCaller::Administrator, AdminUsers::OfAccessLevel);
    dispatcher.Register(AddAccessLevelUser, FacadeCaller::UnitAdministrator, AdminUserAccessLevels::Link);
    dispatcher.Register(RemoveAccessLevelUser, FacadeCaller::UnitAdministrator, AdminUserAccessLevels::Unlink);
    dispatcher.Register(DeleteUser, FacadeCaller::UnitAdministrator, AdminUsers::Deactivate);
    // The six call names are matched by position, so their order has to stay as it is.
    OwnerCodes::Register(dispatcher, kUserCodeOwner,
                         {GetUserCodes, GetUserCodeTerms, SaveUserCodes, GetTermValue, GetTermValues, GetTermKey});
}

} // namespace qor
