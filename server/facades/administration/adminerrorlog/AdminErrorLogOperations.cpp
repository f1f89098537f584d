/*
 * Lets system administrators browse the incidents table: a paged search, one incident with its
 * full report, and the distinct column values to filter by. The search and the single incident
 * share one column list, and only the latter adds the report text, which keeps the pages small.
 * Filter values are bound, while the column names put into the SQL come from fixed text in this
 * file. The migration adds an index that fits the order of the search, and the demo data fills an
 * empty table only.
 */
#include "AdminErrorLogOperations.h"

#include "AdminErrorLogFacade.h"
#include "AdminLogQueries.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <optional>

namespace qor {

namespace {

// These fields and the aliases in kIncidentListColumns describe the same seven columns in the same
// order; change them together.
QList<FieldDef> IncidentListFields()
{
    return {IntegerField("IncidentID"),    DateTimeField("IncidentDateTime"), TextField("ComputerName", 200),
            TextField("LANUserName", 200), TextField("SoftwareClient", 200),  TextField("SoftwareVersion", 200),
            TextField("FacadeServer", 200)};
}

constexpr auto kIncidentListColumns =
    "incident_id AS IncidentID, incident_date_time AS IncidentDateTime, computer_name AS ComputerName, "
    "lan_user_name AS LANUserName, software_client AS SoftwareClient, software_version AS SoftwareVersion, "
    "facade_server AS FacadeServer";

// An unknown id is no error: the result is a set without rows.
std::unique_ptr<DataSet> GetIncident(CallContext& context, int incidentId)
{
    QList<FieldDef> fields = IncidentListFields();
    fields << MemoField("BugReport");
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1, bug_report AS BugReport FROM incidents "
                                                "WHERE incident_id = :id")
                                     .arg(QLatin1StringView(kIncidentListColumns)));
    query.Bind(QStringLiteral("id"), incidentId).Exec();
    return QueryToDataSet(query, fields);
}

// The distinct values of one column, sorted; `column` is one of the fixed names below. With a
// client, only the values of its incidents.
std::unique_ptr<DataSet> DistinctValues(CallContext& context, const char* column, const char* field,
                                        const std::optional<QString>& softwareClient = std::nullopt)
{
    // The column name is used for selecting and for sorting. Without a client the WHERE part
    // becomes an empty text, and then there is no :client to bind.
    SqlQuery query(context.Db(), QStringLiteral("SELECT DISTINCT %1 AS %2 FROM incidents %3 ORDER BY %1")
                                     .arg(QLatin1StringView(column), QLatin1StringView(field),
                                          softwareClient ? QStringLiteral("WHERE software_client = :client") : QString()));
    // A comparison with SQL NULL matches no row, so a null client is turned into an empty but
    // non-null string. It then finds the incidents stored with an empty client name.
    if (softwareClient)
        query.Bind(QStringLiteral("client"), softwareClient->isNull() ? QString(QLatin1String("")) : *softwareClient);
    query.Exec();
    return QueryToDataSet(query, {TextField(QString::fromLatin1(field), 200)});
}

// Builds the WHERE clause from the filters that are filled in; an empty filter does not restrict
// the search. Returns one page, newest first, starting at firstRow counted from 0.
std::unique_ptr<DataSet> FindIncidents(CallContext& context, const QString& computerName, const QString& lanUserName,
                                       const QString& softwareClient, const QString& softwareVersion, const QString& facadeServer,
                                       const QDateTime& from, const QDateTime& to, int firstRow)
{
    // Refuses a negative first row before any SQL is built.
    RequireFirstRow(firstRow, "FindIncidents");
    // Each name serves as column and as placeholder, so the clause and its binding cannot drift
    // apart. The pairs hold references to the parameters, not copies.
    const std::pair<const char*, const QString&> filters[] = {{"computer_name", computerName},
                                                              {"lan_user_name", lanUserName},
                                                              {"software_client", softwareClient},
                                                              {"software_version", softwareVersion},
                                                              {"facade_server", facadeServer}};
    // The upper bound is exclusive. For from and to both on 2 May, BindWholeDays makes the range
    // run from 2 May 00:00 up to, but not including, 3 May 00:00.
    QString where = QStringLiteral("incident_date_time >= :from AND incident_date_time < :to");
    for (const auto& [column, value] : filters)
        if (!value.isEmpty())
            where += QStringLiteral(" AND %1 = :%1").arg(QLatin1StringView(column));
    // The id breaks ties between incidents of the same time. Without it their order could differ
    // from one call to the next, and a row could be repeated or lost between two pages.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM incidents WHERE %2 "
                                                "ORDER BY incident_date_time DESC, incident_id DESC "
                                                "LIMIT :rows OFFSET :first")
                                     .arg(QLatin1StringView(kIncidentListColumns), where));
    // Must test the same condition as the loop above, so that exactly the placeholders in the
    // clause are bound.
    for (const auto& [column, value] : filters)
        if (!value.isEmpty())
            query.Bind(QString::fromLatin1(column), value);
    BindWholeDays(query, from, to);
    // The caller gets the next page by passing the number of rows it already has: the first call
    // with 0, the second with kIncidentPageRows.
    query.Bind(QStringLiteral("rows"), AdminErrorLogFacade::kIncidentPageRows).Bind(QStringLiteral("first"), firstRow).Exec();
    return QueryToDataSet(query, IncidentListFields());
}

} // namespace

// The incidents table is created elsewhere, so its migrations must run before this one. The index
// holds the two columns FindIncidents sorts by, and the range of days can use its first one.
QList<Migration> AdminErrorLogMigrations()
{
    return {{QString(kAdminErrorLogSchemaArea),
             1,
             QStringLiteral("incidents by time"),
             {QStringLiteral("CREATE INDEX incidents_by_time ON incidents (incident_date_time, incident_id)")},
             {}}};
}

void AddAdminErrorLogDemoData(Database& database)
{
    // The demo incidents are reported by the user "anna"; without that user nothing is added.
    const QVariant userId = SqlQuery(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"))
                                .Bind(QStringLiteral("name"), QStringLiteral("anna"))
                                .ExecScalar();
    // A single stored incident is enough to stop here, so a second run adds no duplicates and real
    // incidents are never mixed with demo ones.
    if (userId.isNull() || SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM incidents")).ExecScalar().toInt() > 0)
        return;
    struct DemoIncident {
        int daysAgo;
        int hour;
        const char* computer;
        const char* lanUser;
        const char* client;
        const char* version;
        const char* report;
    };
    static constexpr DemoIncident kIncidents[] = {
        {0, 9, "WS-RECEPTION", "anna", "Qor", "1.0.3", "-Customer info-\nThe printer queue did not answer.\n"},
        {1, 14, "WS-LAB2", "erik", "Qor", "1.0.2", "-Customer info-\nThe lab order could not be sent.\nTimeout.\n\n"},
        {2, 11, "WS-ADMIN", "anna", "QorAdmin", "1.0.3", "-Customer info-\nThe unit list failed to load.\n"},
    };
    // The server name and unit 0 are written into the statement, which leaves eight placeholders,
    // bound by position as 0 to 7 below.
    SqlQuery insert(database, QStringLiteral("INSERT INTO incidents (incident_date_time, computer_name, lan_user_name, "
                                             "software_client, software_version, facade_server, bug_report, user_id, "
                                             "unit_id, received_at) VALUES (?, ?, ?, ?, ?, 'embedded', ?, ?, 0, ?)"));
    for (const DemoIncident& incident : kIncidents) {
        // Times are relative to today, so the demo list stays recent. On 5 May the entry {1, 14,
        // ...} becomes 4 May at 14:00. The same value also serves as the time of receipt.
        const qint64 at = WallClockMs(QDateTime(Now().date().addDays(-incident.daysAgo), QTime(incident.hour, 0)));
        // The prepared statement is reused, so each round binds all eight positions again before
        // it executes.
        insert.Bind(0, at)
            .Bind(1, QString::fromLatin1(incident.computer))
            .Bind(2, QString::fromLatin1(incident.lanUser))
            .Bind(3, QString::fromLatin1(incident.client))
            .Bind(4, QString::fromLatin1(incident.version))
            .Bind(5, QString::fromLatin1(incident.report))
            .Bind(6, userId)
            .Bind(7, at)
            .Exec();
    }
}

// Functions whose parameters match the operation are registered directly; the lists of values need
// a lambda that supplies the fixed column and field names.
void RegisterAdminErrorLogFacade(Dispatcher& dispatcher)
{
    namespace facade = AdminErrorLogFacade;
    dispatcher.Register(facade::GetIncident, FacadeCaller::SystemAdministrator, GetIncident);
    dispatcher.Register(facade::GetComputerNames, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return DistinctValues(context, "computer_name", "ComputerName"); });
    dispatcher.Register(facade::GetLanUserNames, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return DistinctValues(context, "lan_user_name", "LANUserName"); });
    dispatcher.Register(facade::GetSoftwareClients, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return DistinctValues(context, "software_client", "SoftwareClient"); });
    dispatcher.Register(facade::GetSoftwareVersions, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const QString& client) {
                            // The only list narrowed by a client: the versions offered are those
                            // reported for that client, and an empty client is still a filter, not
                            // a request for all.
                            return DistinctValues(context, "software_version", "SoftwareVersion", client);
                        });
    dispatcher.Register(facade::GetFacadeServers, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return DistinctValues(context, "facade_server", "FacadeServer"); });
    dispatcher.Register(facade::FindIncidents, FacadeCaller::SystemAdministrator, FindIncidents);
}

} // namespace qor
