/*
 * Keeps the list of other users who are let in to a user's private entries, one tm_private_access
 * row per pair of owner and accessing user. A pair works in one direction only: letting B in to A
 * gives A nothing at B. Adding, removing and listing all check first that the owner is within the
 * caller's reach, and only then touch the table.
 */
#include "AdminTmFacades.h"
#include "AdminUserFacade.h"
#include "AdminUserStore.h"
#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AdminTmAccessFacade;

// The owner within the caller's reach and the other user known; 1680 for the owner himself.
void RequireAccessPair(CallContext& context, int userId, int accessUserId)
{
    RequireUserInReach(context, userId);
    // Called only for its check that the user is known; the name is dropped.
    AdminUsers::NameOf(context, accessUserId);
    if (userId == accessUserId)
        throw FacadeError(kOwnPlannerAccessCode);
}

bool HasAccess(CallContext& context, int userId, int accessUserId)
{
    return SqlQuery(context.Db(),
                    QStringLiteral("SELECT 1 FROM tm_private_access WHERE user_id = :user AND access_user_id = :access"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("access"), accessUserId)
        .Exec()
        .Next();
}

void AddAccess(CallContext& context, int userId, int accessUserId)
{
    RequireAccessPair(context, userId, accessUserId);
    // Granting the same access again is a quiet success and adds no second row.
    if (HasAccess(context, userId, accessUserId))
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO tm_private_access (user_id, access_user_id) VALUES (:user, :access)"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("access"), accessUserId)
        .Exec();
}

void RemoveAccess(CallContext& context, int userId, int accessUserId)
{
    // Only the owner is checked here, so a pair that doesn't exist deletes nothing and raises no
    // error.
    RequireUserInReach(context, userId);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM tm_private_access WHERE user_id = :user AND access_user_id = :access"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("access"), accessUserId)
        .Exec();
}

std::unique_ptr<DataSet> AccessUsers(CallContext& context, int userId)
{
    RequireUserInReach(context, userId);
    // The fragment is appended to the store's own user query and relies on its alias u and its
    // Name column. The user id breaks ties, so users of the same name keep a fixed order.
    return AdminUsers::Where(context,
                             QStringLiteral("JOIN tm_private_access a ON a.access_user_id = u.user_id WHERE a.user_id = :user "
                                            "ORDER BY Name, u.user_id"),
                             {{QStringLiteral("user"), userId}});
}

} // namespace

void RegisterAdminTmAccessFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(AddAccessUser, FacadeCaller::UnitAdministrator, AddAccess);
    dispatcher.Register(RemoveAccessUser, FacadeCaller::UnitAdministrator, RemoveAccess);
    dispatcher.Register(GetAccessUsers, FacadeCaller::UnitAdministrator, AccessUsers);
}

} // namespace qor
