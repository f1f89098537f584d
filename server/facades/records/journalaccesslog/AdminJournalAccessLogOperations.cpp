/*
 * Answers a system administrator's paged search over journal_access_log, supplies the lists behind
 * its filters, and adds the index and demo rows that go with it.
 * RegisterAdminJournalAccessLogFacade ties the operations to the dispatcher under the
 * SystemAdministrator caller kind, and the operations written here check the right again before
 * they touch the database. Results travel from a SqlQuery through QueryToDataSet, whose field
 * names repeat the column aliases of the statement, so an alias and its field have to change
 * together.
 */
#include "AdminJournalAccessLogOperations.h"

#include "AdminJournalAccessLogFacade.h"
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

// An id of 0 leaves its column unfiltered, and the other ids are joined with AND. The page begins
// firstRow rows into the newest-first order, so firstRow counts rows, not pages: the second page
// starts at kOpeningPageRows.
std::unique_ptr<DataSet> FindOpenings(CallContext& context, int unitId, int journalTypeId, int patientId, int userId,
                                      const QDateTime& from, const QDateTime& to, int firstRow)
{
    RequireSystemAdmin(context);
    RequireFirstRow(firstRow, "FindOpenings");
    const std::pair<const char*, int> filters[] = {
        {"unit_id", unitId}, {"journal_type_id", journalTypeId}, {"patient_id", patientId}, {"user_id", userId}};
    QString where = QStringLiteral("l.opened_at >= :from AND l.opened_at < :to");
    // The column name serves as placeholder name too, and arg() fills both %1 marks. Unit 3 and
    // user 7 with the other ids 0 add " AND l.unit_id = :unit_id AND l.user_id = :user_id". Names
    // come from the fixed array above; the caller's values are bound, never written into the text.
    for (const auto& [column, id] : filters)
        if (id != 0)
            where += QStringLiteral(" AND l.%1 = :%1").arg(QLatin1StringView(column));
    // The LEFT JOIN keeps an opening whose patient row is gone, with no code or name, whereas the
    // inner joins drop one without its unit, type or user data. Ordering by access_id after
    // opened_at settles ties, without which two openings of the same millisecond could change
    // places between pages.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT u.name AS UnitName, t.name AS JournalTypeName, d.name AS UserName, "
                                  "p.code_number AS CodeNumber, p.name AS PatientName, l.opened_at AS AccessDateTime, "
                                  "l.closed_at AS CloseDateTime FROM journal_access_log l "
                                  "JOIN units u ON u.unit_id = l.unit_id "
                                  "JOIN journal_types t ON t.journal_type_id = l.journal_type_id "
                                  "JOIN user_data d ON d.user_data_id = l.user_data_id "
                                  "LEFT JOIN patients p ON p.patient_id = l.patient_id WHERE %1 "
                                  "ORDER BY l.opened_at DESC, l.access_id DESC LIMIT :rows OFFSET :first")
                       .arg(where));
    // This repeats the test of the loop above, so a value is bound for just those placeholders
    // that were written.
    for (const auto& [column, id] : filters)
        if (id != 0)
            query.Bind(QString::fromLatin1(column), id);
    BindWholeDays(query, from, to);
    query.Bind(QStringLiteral("rows"), AdminJournalAccessLogFacade::kOpeningPageRows)
        .Bind(QStringLiteral("first"), firstRow)
        .Exec();
    return QueryToDataSet(query, {TextField("UnitName", 200), TextField("JournalTypeName", 200), TextField("UserName", 200),
                                  TextField("CodeNumber", 40), TextField("PatientName", 200), DateTimeField("AccessDateTime"),
                                  DateTimeField("CloseDateTime")});
}

// An id and a name per row of a fixed statement.
std::unique_ptr<DataSet> NamedRows(CallContext& context, const QString& statement, const char* idField)
{
    // Nothing is bound here, so the statement must be complete and must alias its columns to
    // idField and Name.
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(), statement);
    query.Exec();
    return QueryToDataSet(query, {IntegerField(QString::fromLatin1(idField)), TextField("Name", 200)});
}

// Compares the code as sent, with no trimming. Several patients may share a code, hence a set of
// ids in ascending order; an unknown code gives an empty set.
std::unique_ptr<DataSet> FindPatientsByCode(CallContext& context, const QString& codeNumber)
{
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT patient_id AS PatientID FROM patients "
                                                "WHERE code_number = :code ORDER BY patient_id"));
    query.Bind(QStringLiteral("code"), codeNumber).Exec();
    return QueryToDataSet(query, {IntegerField("PatientID")});
}

} // namespace

// The index holds the two columns FindOpenings sorts by, so it can serve both the day range and
// the order. It needs journal_access_log to exist, so the migration creating that table has to run
// earlier.
QList<Migration> AdminJournalAccessLogMigrations()
{
    return {{QString(kAdminJournalAccessLogSchemaArea),
             1,
             QStringLiteral("casebook openings by time"),
             {QStringLiteral("CREATE INDEX journal_access_log_by_time ON journal_access_log (opened_at, access_id)")},
             {}}};
}

void RegisterAdminJournalAccessLogFacade(Dispatcher& dispatcher)
{
    namespace facade = AdminJournalAccessLogFacade;
    dispatcher.Register(facade::FindOpenings, FacadeCaller::SystemAdministrator, FindOpenings);
    dispatcher.Register(facade::GetUnits, FacadeCaller::SystemAdministrator, [](CallContext& context) {
        return NamedRows(context, QStringLiteral("SELECT unit_id AS UnitID, name AS Name FROM units ORDER BY name"), "UnitID");
    });
    dispatcher.Register(facade::GetJournalTypes, FacadeCaller::SystemAdministrator, [](CallContext& context) {
        return NamedRows(context,
                         QStringLiteral("SELECT journal_type_id AS JournalTypeID, name AS Name FROM journal_types "
                                        "ORDER BY name"),
                         "JournalTypeID");
    });
    dispatcher.Register(facade::GetUsers, FacadeCaller::SystemAdministrator, UsersByName);
    dispatcher.Register(facade::FindPatientsByCode, FacadeCaller::SystemAdministrator, FindPatientsByCode);
}

void AddAdminJournalAccessLogDemoData(Database& database)
{
    // One row of whatever origin is enough to skip the demo data, so a second run adds nothing.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM journal_access_log")).ExecScalar().toInt() > 0)
        return;
    // Each of the first patients opened in the demo's first casebook type by every demo user at
    // each of his units, on each of the last three days.
    SqlQuery insert(database,
                    QStringLiteral("INSERT INTO journal_access_log (patient_id, journal_type_id, user_id, user_data_id, "
                                   "unit_id, opened_at, closed_at) "
                                   "SELECT p.patient_id, t.journal_type_id, d.user_id, d.user_data_id, uu.unit_id, "
                                   ":at - p.patient_id * 600000 - d.user_data_id * 60000, "
                                   ":at - p.patient_id * 600000 - d.user_data_id * 60000 + 300000 "
                                   "FROM patients p, user_data d "
                                   "JOIN user_units uu ON uu.user_id = d.user_id, "
                                   "(SELECT MIN(journal_type_id) AS journal_type_id FROM journal_types) t "
                                   "WHERE p.patient_id <= 5"));
    // The prepared insert runs once per day, with 16:00 as :at. Patient and user data ids shift
    // the time back by ten minutes and one minute apiece: patient 2 with user data 3 opens at
    // 15:37 and closes at 15:42.
    for (const int daysAgo : {2, 1, 0})
        insert.Bind(QStringLiteral("at"), WallClockMs(QDateTime(Now().date().addDays(-daysAgo), QTime(16, 0)))).Exec();
}

} // namespace qor
