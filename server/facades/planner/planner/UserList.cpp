/*
 * Lists units and their users for pickers open to any logged-in user. Two calls give active units,
 * in the same two fields, and the third gives the members of a unit, active or not. Only the units
 * of a user are bound to the caller, by comparing the id with the session's.
 */
#include "UserList.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "UserListFacade.h"

namespace qor {

namespace {

// One list for both unit queries, built on the first call and kept; their select lists have to
// stay in this order.
const QList<FieldDef>& UnitFields()
{
    static const QList<FieldDef> fields{IntegerField("UnitID"), TextField("Name", 200)};
    return fields;
}

std::unique_ptr<DataSet> Units(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT unit_id AS UnitID, name AS Name FROM units "
                                                "WHERE active = TRUE ORDER BY name, unit_id"));
    return ExecToDataSet(query, UnitFields());
}

std::unique_ptr<DataSet> UserUnits(CallContext& context, int userId)
{
    // Compared before the database is asked, so another user's id gets the same answer whether
    // that user exists or not.
    if (userId != context.CurrentSession().userId)
        throw FacadeError(kOtherUsersUnitsCode);
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name FROM user_units m "
                                                "JOIN units u ON u.unit_id = m.unit_id "
                                                "WHERE m.user_id = :user AND u.active = TRUE ORDER BY u.name, u.unit_id"));
    query.Bind(QStringLiteral("user"), userId).Exec();
    return QueryToDataSet(query, UnitFields());
}

} // namespace

// Takes the user_data row with the highest id as the newest, which gives one row per member: of
// rows 4 and 9, row 9 counts. The inner join leaves out a member without user_data. Inactive users
// stay in and are marked by Active. No membership of the caller is asked for here.
std::unique_ptr<DataSet> ReadUnitUsers(CallContext& context, int unitId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.user_id AS UserID, d.name AS Name, d.title AS Title, "
                                                "d.initial AS Initial, u.active AS Active FROM user_units m "
                                                "JOIN users u ON u.user_id = m.user_id JOIN user_data d ON d.user_data_id = "
                                                "(SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) "
                                                "WHERE m.unit_id = :unit ORDER BY u.user_id"));
    query.Bind(QStringLiteral("unit"), unitId).Exec();
    return QueryToDataSet(query, {IntegerField("UserID"), TextField("Name", 200), TextField("Title", 100),
                                  TextField("Initial", 20), BooleanField("Active")});
}

void RegisterUserListFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(UserListFacade::GetUnits, FacadeCaller::AnyUser, Units);
    dispatcher.Register(UserListFacade::GetUserUnits, FacadeCaller::AnyUser, UserUnits);
    dispatcher.Register(UserListFacade::GetUnitUsers, FacadeCaller::AnyUser, ReadUnitUsers);
}

} // namespace qor
