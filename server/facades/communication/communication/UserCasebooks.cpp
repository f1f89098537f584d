/*
 * Answers which active casebook types a given user has within one unit, through a single query
 * that runs after the caller's own membership is checked.
 */
#include "UserCasebooks.h"

#include "CallContext.h"
#include "CommunicationFacade.h"
#include "Dispatcher.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

QCborArray GetUserCasebooks(CallContext& context, int unitId, int userDataId)
{
    RequireUnitMember(context, unitId);
    // The user asked about need not be the caller, so his membership is tested inside the
    // statement: EXISTS leads from user_data to user_units and, when it finds nothing, empties the
    // result without an error. Being a test and not a join, it cannot repeat a casebook.
    SqlQuery query(
        context.Db(),
        QStringLiteral("SELECT t.journal_type_id AS JournalTypeID, t.name AS Name, %1 AS AccessType "
                       "FROM journal_type_access a JOIN journal_types t ON t.journal_type_id = a.journal_type_id "
                       "WHERE a.unit_id = :unit AND a.access_level > 0 AND t.active AND EXISTS "
                       "(SELECT 1 FROM user_units m JOIN user_data d ON d.user_id = m.user_id "
                       "WHERE d.user_data_id = :user AND m.unit_id = :unit) ORDER BY t.name, t.journal_type_id")
            .arg(UserJournalTypeAccessSql(QStringLiteral("a"),
                                          QStringLiteral("(SELECT u.user_id FROM user_data u WHERE u.user_data_id = :user)"))));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("user"), userDataId);
    return RowsResult(query, {IntegerField("JournalTypeID"), TextField("Name", 200), IntegerField("AccessType")});
}

} // namespace

void RegisterUserCasebooks(Dispatcher& dispatcher)
{
    dispatcher.Register(CommunicationFacade::GetUserCasebooks, FacadeCaller::UnitData, GetUserCasebooks);
}

} // namespace qor
