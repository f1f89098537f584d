/*
 * Connects the calls of the user administration facade to the functions that carry them out. The
 * work itself lies in the stores for users, units, access levels, sessions and set-up; the lambdas
 * here only fix an argument or adapt a parameter. The calls for a user's codes go through the code
 * handling shared by owners of codes, which is told here that the owner is a person.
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
const OwnerCodes::TOwnerKind kUserCodeOwner{QStringLiteral("person"), AdminUserFacade::Fields::kUserID,
                                            RequireUserInReach};

} // namespace

void RegisterAdminUserFacade(Dispatcher& dispatcher)
{
    using namespace AdminUserFacade;
    // A function whose parameters match the call is registered as it is.
    dispatcher.Register(GetUsers, AdminUsers::All);
    dispatcher.Register(GetLoggedInUsers, AdminUserSessions::LoggedIn);
    dispatcher.Register(LogoutUserSession, AdminUserSessions::Logout);
    // Members and administrators of a unit come from the same function; the flag is false here and
    // true for GetUnitAdmins below.
    dispatcher.Register(GetUnitUsers,
                        [](CallContext& context, int unitId) { return AdminUsers::OfUnit(context, unitId, false); });
    dispatcher.Register(RemoveUnitUser, AdminUserUnits::RemoveMember);
    dispatcher.Register(AddUnitUser, AdminUserUnits::AddMember);
    dispatcher.Register(GetUnitAdmins,
                        [](CallContext& context, int unitId) { return AdminUsers::OfUnit(context, unitId, true); });
    // Granting and withdrawing share one function as well: user 7 and unit 3 become
    // SetAdmin(context, 7, 3, true) here and the same with false in RemoveUnitAdmin.
    dispatcher.Register(AddUnitAdmin, [](CallContext& context, int userId, int unitId) {
        AdminUserUnits::SetAdmin(context, userId, unitId, true);
    });
    dispatcher.Register(RemoveUnitAdmin, [](CallContext& context, int userId, int unitId) {
        AdminUserUnits::SetAdmin(context, userId, unitId, false);
    });
    dispatcher.Register(GetUnits, AdminUserUnits::Units);
    dispatcher.Register(GetUser, AdminUsers::One);
    dispatcher.Register(GetNewUser, AdminUsers::Empty);
    // Save takes the data set itself and not the shared handle that the call delivers.
    dispatcher.Register(SaveUser, [](CallContext& context, const FacadeDataSet& user) {
        return AdminUsers::Save(context, *user);
    });
    dispatcher.Register(SetPassword, AdminUsers::SetPassword);
    dispatcher.Register(GetUserIDByUserName, AdminUsers::IdByUserName);
    dispatcher.Register(GetSetting, ReadPasswordPolicySetting);
    dispatcher.Register(SetUpUser, AdminUserSetup::Apply);
    dispatcher.Register(GetAccessLevelUsers, AdminUsers::OfAccessLevel);
    dispatcher.Register(AddAccessLevelUser, AdminUserAccessLevels::Link);
    dispatcher.Register(RemoveAccessLevelUser, AdminUserAccessLevels::Unlink);
    dispatcher.Register(DeleteUser, AdminUsers::Deactivate);
    // The six calls are told apart by their place in the list, so their order must be kept.
    OwnerCodes::Register(dispatcher, kUserCodeOwner,
                         {GetUserCodes, GetUserCodeTerms, SaveUserCodes, GetTermValue, GetTermValues, GetTermKey});
}

} // namespace qor
