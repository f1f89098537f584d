/*
 * Takes an incident reported by a client and stores it as one row of the incidents table. The
 * dispatcher calls AddIncident for a caller with a session; it checks the texts, adds the user and
 * unit of the session and the time of arrival, and returns the new id. The column sizes in the
 * migration and the length limits in the header have to be changed together.
 */
#include "IncidentFacadeOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeWire.h"
#include "SqlQuery.h"

#include "IncidentFacade.h"

namespace qor {

namespace {

QVariant WallClockOrNull(const QDateTime& time)
{
    // An invalid time becomes NULL, which incident_date_time allows.
    return time.isValid() ? QVariant(WallClockMs(time)) : QVariant();
}

QCborArray AddIncident(CallContext& context, const QDateTime& incidentTime, const QString& computerName,
                       const QString& lanUserName, const QString& softwareClient, const QString& softwareVersion,
                       const QString& facadeServer, const QString& bugReport)
{
    // The order matters: text n of the five is both argument n in the length check and parameter n
    // of the insert, with the incident time at 0.
    const QString texts[] = {computerName, lanUserName, softwareClient, softwareVersion, facadeServer};
    for (int index = 1; index <= 5; ++index)
        RequireArgLength(texts[index - 1], index, kMaxIncidentTextLength);
    // All lengths are checked before the insert is built, so a refused report leaves no row.
    RequireArgLength(bugReport, 6, kMaxBugReportLength);
    const Session& session = context.CurrentSession();
    SqlQuery insert(context.Db(),
                    QStringLiteral("INSERT INTO incidents (incident_date_time, computer_name, lan_user_name, "
                                   "software_client, software_version, facade_server, bug_report, user_id, unit_id, "
                                   "received_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING incident_id"));
    insert.Bind(0, WallClockOrNull(incidentTime));
    for (int index = 1; index <= 5; ++index)
        insert.Bind(index, texts[index - 1]);
    // received_at comes from the server's clock, while the incident time is whatever the client
    // sent.
    insert.Bind(6, bugReport).Bind(7, session.userId).Bind(8, session.unitId).Bind(9, WallClockMs(Now()));
    return {insert.ExecScalar().toInt()};
}

} // namespace

QList<Migration> IncidentMigrations()
{
    // bug_report is TEXT, so only the check in AddIncident limits it. user_id must exist in users,
    // so the core tables have to be there first; unit_id has no such reference.
    return {{QString(kIncidentSchemaArea),
             1,
             QStringLiteral("incidents"),
             {QStringLiteral("CREATE TABLE incidents (incident_id {id}, incident_date_time BIGINT, "
                             "computer_name VARCHAR(200) NOT NULL, lan_user_name VARCHAR(200) NOT NULL, "
                             "software_client VARCHAR(200) NOT NULL, software_version VARCHAR(200) NOT NULL, "
                             "facade_server VARCHAR(200) NOT NULL, bug_report TEXT NOT NULL, "
                             "user_id INTEGER NOT NULL REFERENCES users (user_id), unit_id INTEGER NOT NULL, "
                             "received_at BIGINT NOT NULL)")},
             {}}};
}

void RegisterIncidentFacade(Dispatcher& dispatcher)
{
    namespace facade = IncidentFacade;
    dispatcher.Register(facade::AddIncident, FacadeCaller::AnyUser, AddIncident);
}

} // namespace qor
