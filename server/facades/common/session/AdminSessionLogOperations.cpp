/*
 * Lets administrators list the programs found in session_log and page through its logins, and
 * fills the table for the demo. Both queries check the caller before they touch the database.
 * FindSessions builds its conditions as fixed text and binds the caller's values separately, so
 * the two halves have to stay in step.
 */
#include "AdminSessionLogOperations.h"

#include "AdminLogQueries.h"
#include "AdminSessionLogFacade.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The client programs one at a time, each a seek in the log however long it is.
std::unique_ptr<DataSet> GetApplications(CallContext& context)
{
    RequireSystemAdmin(context);
    QStringList programs;
    // Only these three types are looked for. A new client type stays out of the list, even with
    // rows in the log, until it is added here.
    for (const ClientType type : {ClientType::QorClient, ClientType::QorAdmin, ClientType::IntegrationLink}) {
        const QString name = ClientTypeName(type);
        SqlQuery used(context.Db(), QStringLiteral("SELECT 1 FROM session_log WHERE client_type = :name LIMIT 1"));
        if (!used.Bind(QStringLiteral("name"), name).ExecScalar().isNull())
            programs << name;
    }
    // The loop follows the order of the types above; sorting gives the reader an alphabetical
    // list.
    programs.sort();
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef(TextField("Application", 20));
    for (const QString& program : programs) {
        rows->Append();
        rows->FieldByName(QStringLiteral("Application")).SetAsString(program);
        rows->Post();
    }
    rows->AcceptChanges();
    return rows;
}

std::unique_ptr<DataSet> FindSessions(CallContext& context, const QString& application, const QDateTime& from,
                                      const QDateTime& to, int userId, int firstRow)
{
    RequireSystemAdmin(context);
    RequireFirstRow(firstRow, "FindSessions");
    // The upper bound is exclusive, so a login exactly at :to belongs to the next period and is
    // not found in both.
    QString where = QStringLiteral("l.logged_in_at >= :from AND l.logged_in_at < :to");
    // An empty application or user 0 means no filter. Each placeholder added here needs its value
    // under the same condition below.
    if (!application.isEmpty())
        where += QStringLiteral(" AND l.client_type = :application");
    if (userId != 0)
        where += QStringLiteral(" AND l.user_id = :user");
    // The join uses the user_data row noted at login, so a later change of name does not alter old
    // entries. The id breaks ties between logins of the same millisecond; without it a row could
    // turn up on two pages or on none.
    SqlQuery query(context.Db(), QStringLiteral("SELECT l.logged_in_at AS LoginDateTime, l.logged_out_at AS LogOutDateTime, "
                                                "d.name AS UserName, l.client_type AS Application FROM session_log l "
                                                "JOIN user_data d ON d.user_data_id = l.user_data_id WHERE %1 "
                                                "ORDER BY l.logged_in_at DESC, l.session_log_id DESC LIMIT :rows OFFSET :first")
                                     .arg(where));
    if (!application.isEmpty())
        query.Bind(QStringLiteral("application"), application);
    if (userId != 0)
        query.Bind(QStringLiteral("user"), userId);
    BindWholeDays(query, from, to);
    query.Bind(QStringLiteral("rows"), AdminSessionLogFacade::kSessionPageRows).Bind(QStringLiteral("first"), firstRow).Exec();
    return QueryToDataSet(query, {DateTimeField("LoginDateTime"), DateTimeField("LogOutDateTime"), TextField("UserName", 200),
                                  TextField("Application", 20)});
}

} // namespace

void RegisterAdminSessionLogFacade(Dispatcher& dispatcher)
{
    namespace facade = AdminSessionLogFacade;
    dispatcher.Register(facade::GetApplications, FacadeCaller::SystemAdministrator, GetApplications);
    dispatcher.Register(facade::FindSessions, FacadeCaller::SystemAdministrator, FindSessions);
    dispatcher.Register(facade::GetUsers, FacadeCaller::SystemAdministrator, UsersByName);
}

void AddAdminSessionLogDemoData(Database& database)
{
    // One row of any kind is enough to stop, so a second run adds nothing and an existing log is
    // left alone.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM session_log")).ExecScalar().toInt() > 0)
        return;
    // Each demo user logged in to the client on each of the last four days, an hour each.
    SqlQuery insert(database, QStringLiteral("INSERT INTO session_log (user_id, user_data_id, client_type, "
                                             "logged_in_at, logged_out_at) SELECT d.user_id, d.user_data_id, :client, "
                                             ":at + d.user_data_id * 60000, :at + d.user_data_id * 60000 + 3600000 "
                                             "FROM user_data d"));
    // The statement adds one row per user_data row for each day. The id shifts the time by
    // minutes: user_data_id 3 logs in at 08:03 and out at 09:03, as 60000 ms are a minute and
    // 3600000 an hour. :at stands twice in the text but is bound once per round.
    for (const int daysAgo : {3, 2, 1, 0})
        insert.Bind(QStringLiteral("client"), QStringLiteral("QorClient"))
            .Bind(QStringLiteral("at"), WallClockMs(QDateTime(Now().date().addDays(-daysAgo), QTime(8, 0))))
            .Exec();
}

} // namespace qor
