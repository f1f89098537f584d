/*
 * Holds the page check, the day limits and the user list that log facades share.
 */
#include "AdminLogQueries.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

void RequireFirstRow(int firstRow, const char* operation)
{
    if (firstRow < 0)
        throw FacadeProtocolError(QStringLiteral("%1: a negative first row").arg(QLatin1StringView(operation)));
}

// Times of day are dropped: from and to both on 2 March at 09:23 give 2 March 00:00 and 3 March
// 00:00, so the query must compare :to with "<".
void BindWholeDays(SqlQuery& query, const QDateTime& from, const QDateTime& to)
{
    query.Bind(QStringLiteral("from"), WallClockMs(from.date().startOfDay()))
        .Bind(QStringLiteral("to"), WallClockMs(to.date().addDays(1).startOfDay()));
}

std::unique_ptr<DataSet> UsersByName(CallContext& context)
{
    RequireSystemAdmin(context);
    // A user without any user_data row is still listed, with a null name.
    SqlQuery query(context.Db(), QStringLiteral("SELECT s.user_id AS UserID, (SELECT d.name FROM user_data d "
                                                "WHERE d.user_id = s.user_id ORDER BY d.user_data_id DESC LIMIT 1) "
                                                "AS Name FROM users s ORDER BY 2, 1"));
    query.Exec();
    return QueryToDataSet(query, {IntegerField("UserID"), TextField("Name", 200)});
}

} // namespace qor
