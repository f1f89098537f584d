/*
 * Serves the administration event log in pages and seeds it with demo events. Registration ties
 * FindEvents to system administrators, so the query function holds no rights check of its own.
 * Both the demo rows and the day limits of the search go through WallClockMs, which keeps stored
 * and compared times in the same form.
 */
#include "AdminEventOperations.h"

#include "AdminEventFacade.h"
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

namespace qor {

namespace {

// The highest user_data_id gives the creator's newest name, and the left join keeps events whose
// creator has none. The end is exclusive because BindWholeDays sets it to the start of the
// following day. Ordering by id after the time keeps events of the same moment in a fixed order,
// so that pages neither repeat nor miss them.
std::unique_ptr<DataSet> FindEvents(CallContext& context, const QDateTime& from, const QDateTime& to, int firstRow)
{
    RequireFirstRow(firstRow, "FindEvents");
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT e.created AS Created, d.name AS CreatedByName, e.event_code AS EventCode, "
                                  "e.event_action AS EventAction, e.name1 AS Name1, e.name2 AS Name2, "
                                  "e.extra1 AS Extra1 FROM admin_events e LEFT JOIN user_data d ON d.user_data_id = "
                                  "(SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = e.created_by) "
                                  "WHERE e.created >= :from AND e.created < :to "
                                  "ORDER BY e.created, e.admin_event_id LIMIT :rows OFFSET :first"));
    BindWholeDays(query, from, to);
    query.Bind(QStringLiteral("rows"), AdminEventFacade::kEventPageRows).Bind(QStringLiteral("first"), firstRow).Exec();
    return QueryToDataSet(query, {DateTimeField("Created"), TextField("CreatedByName", 200), TextField("EventCode", 4),
                                  TextField("EventAction", 1), TextField("Name1", 200), TextField("Name2", 200),
                                  IntegerField("Extra1")});
}

} // namespace

void RegisterAdminEventFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(AdminEventFacade::FindEvents, FacadeCaller::SystemAdministrator, FindEvents);
}

void AddAdminEventDemoData(Database& database)
{
    const QVariant admin =
        SqlQuery(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = 'admin'")).ExecScalar();
    // Without a user "admin" there is nobody to name as creator, and a log that already holds any
    // event is left alone, so a second run adds nothing.
    if (admin.isNull() || SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM admin_events")).ExecScalar().toInt() > 0)
        return;
    struct DemoEvent {
        int daysAgo;
        const char* code;
        const char* action;
        const char* name1;
        const char* name2;
        int extra1; // 0: none
    };
    static constexpr DemoEvent kEvents[] = {
        {3, "AccU", "I", "Anna Lindqvist", "Physician", 0},
        {2, "JAcc", "M", "Primary care", "Nurse", 3},
        {1, "UUni", "I", "Norrby", "Erik Holm", 1},
        {0, "JMod", "D", "School health", "", 5},
    };
    SqlQuery insert(database, QStringLiteral("INSERT INTO admin_events (created, created_by, event_code, event_action, "
                                             "name1, name2, extra1) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // One statement is bound anew for each event. Times count back from today at 10:30, and an
    // extra1 of 0 is stored as NULL.
    for (const DemoEvent& event : kEvents)
        insert.Bind(0, WallClockMs(QDateTime(Now().date().addDays(-event.daysAgo), QTime(10, 30))))
            .Bind(1, admin)
            .Bind(2, QString::fromLatin1(event.code))
            .Bind(3, QString::fromLatin1(event.action))
            .Bind(4, QString::fromLatin1(event.name1))
            .Bind(5, QString::fromLatin1(event.name2))
            .Bind(6, event.extra1 ? QVariant(event.extra1) : QVariant())
            .Exec();
}

} // namespace qor
