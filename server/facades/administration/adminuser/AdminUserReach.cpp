/*
 * Guards an action on one user by throwing unless the caller may administer him. A single query
 * fetches all that the decision needs; the checks then go from the missing user over the system
 * administrator mark to unit membership, and a caller who is a system administrator skips the last
 * two.
 */
#include "AdminUserFacade.h"
#include "AdminUserStore.h"
#include "CallContext.h"
#include "FacadeError.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

bool IsSystemAdmin(const CallContext& context)
{
    return context.CurrentSession().adminLevel >= kSystemAdminLevel;
}

} // namespace

void RequireUserInReach(const CallContext& context, int userId)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.system_admin, "
                                                "(SELECT COUNT(*) FROM user_units m WHERE m.user_id = u.user_id), "
                                                "(SELECT COUNT(*) FROM user_units m WHERE m.user_id = u.user_id "
                                                "AND m.unit_id = :unit) FROM users u WHERE u.user_id = :user"));
    query.Bind(QStringLiteral("unit"), context.CurrentSession().unitId).Bind(QStringLiteral("user"), userId).Exec();
    if (!query.Next())
        throw FacadeError(AdminUserFacade::kUserNotFoundCode);
    if (!IsSystemAdmin(context)) {
        if (query.Value(0).toBool())
            throw FacadeError(AdminUserFacade::kSystemAdminOnlyCode);
        // Counts of 2 and 0 mean the user belongs to other units only and is refused; 2 and 1
        // pass, and so do 0 and 0, a user of no unit.
        const bool inSomeUnit = query.Value(1).toInt() > 0;
        const bool inLoginUnit = query.Value(2).toInt() > 0;
        if (inSomeUnit && !inLoginUnit)
            throw FacadeError(AdminUserFacade::kUserOutsideAdminUnitsCode);
    }
    context.NoteRightsChecked();
}

} // namespace qor
