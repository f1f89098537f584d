/*
 * Sets up the database for the health issue tests and fills it with the rows they read. Registers,
 * issue types, schools, classes and attendance are written straight to the tables with SQL, while
 * issues are saved and discontinued through facade calls in Anna's session and so pass through the
 * registered operations. The ids handed back feed later calls: a class needs a school and a school
 * year, and attendance needs a patient and a class. Registers and issue types are numbered from
 * the rows already stored, so the order of the calls decides their sort order.
 */
#include "HealthIssueServer.h"

#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "FacadeProxy.h"
#include "HealthIssueFacade.h"
#include "HealthIssueFacadeOperations.h"
#include "HealthIssueEngines.h"
#include "HealthIssueSchema.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "TermSchema.h"

#include <QVariantHash>

namespace qor::test {

using namespace HealthIssueFacade;

namespace {

// Runs the insert, then takes the highest id in the table as the new row's. That holds only while
// ids grow and nothing else inserts between the two statements. Table and column names are spliced
// into the text because identifiers can't be bound, so callers pass literals; values go through
// the bindings, keyed by placeholder name without the colon.
int Insert(Database& database, const QString& insert, const QString& table, const QString& idColumn, const QVariantHash& bindings)
{
    SqlQuery query(database, insert);
    // The hash iterates in no fixed order, which is harmless because each value is bound by name
    // and not by position.
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    query.Exec();
    return SqlQuery(database, QStringLiteral("SELECT MAX(%1) FROM %2").arg(idColumn, table)).ExecScalar().toInt();
}

// The condition may hold placeholders, filled from the bindings. To count a whole table, pass a
// condition that is true for each row, such as "1 = 1", with no bindings.
int CountOf(Database& database, const QString& table, const QString& condition, const QVariantHash& bindings)
{
    SqlQuery query(database, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition));
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return query.ExecScalar().toInt();
}

} // namespace

// The engine that supplies table migrations here is the one whose operations RegisterFacades puts
// on the dispatcher, so the two methods must keep naming the same engine.
QList<Migration> HealthIssueServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + ClassAdminMigrations() + ReportMigrations() +
           DataRowHeadMigrations() + HealthIssueEngine().TableMigrations() + HealthIssueMigrations();
}

void HealthIssueServer::RegisterFacades(Dispatcher& dispatcher) const
{
    HealthIssueEngine().Register(dispatcher);
    RegisterHealthIssueFacades(dispatcher);
}

// Lets AddFirstSchemaRegister create the register and its items, then adds the pair row. The
// journal type is thus stored twice, in the register's own column and in the pair table.
int HealthIssueWorld::AddRegister(int journalTypeId, const QString& name, const QStringList& items, bool active)
{
    const int listId = AddFirstSchemaRegister(journalTypeId, name, items, active);
    SqlQuery(Db(), QStringLiteral("INSERT INTO health_issue_register_journal_types (health_issues_list_id, "
                                  "journal_type_id) VALUES (:list, :type)"))
        .Bind(QStringLiteral("list"), listId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Exec();
    return listId;
}

int HealthIssueWorld::AddFirstSchemaRegister(int journalTypeId, const QString& name, const QStringList& items, bool active)
{
    // Counting before the insert gives a zero-based position: with two registers of this journal
    // type stored, the new one gets 2. Inactive registers count too, and those of other journal
    // types don't.
    const int order = CountOf(Db(), QStringLiteral("health_issue_registers"), QStringLiteral("journal_type_id = :type"),
                              {{QStringLiteral("type"), journalTypeId}});
    const int listId = Insert(Db(),
                              QStringLiteral("INSERT INTO health_issue_registers (journal_type_id, sort_order, name, "
                                             "active) VALUES (:type, :order, :name, :active)"),
                              QStringLiteral("health_issue_registers"), QStringLiteral("health_issues_list_id"),
                              {{QStringLiteral("type"), journalTypeId},
                               {QStringLiteral("order"), order},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("active"), active}});
    // An item's index in the list becomes its sort order, so the first gets 0 and the second 1.
    // Items are stored as active even when the register is not, and an empty list leaves a
    // register without items.
    for (int item = 0; item < items.size(); ++item)
        Insert(Db(),
               QStringLiteral("INSERT INTO health_issue_items (health_issues_list_id, sort_order, name, active) "
                              "VALUES (:list, :order, :name, :active)"),
               QStringLiteral("health_issue_items"), QStringLiteral("health_issues_item_id"),
               {{QStringLiteral("list"), listId},
                {QStringLiteral("order"), item},
                {QStringLiteral("name"), items[item]},
                {QStringLiteral("active"), true}});
    return listId;
}

// The name is matched within one register, so different registers may hold items of the same name.
// Names should be unique inside a register, since the query sets no order among equal ones.
int HealthIssueWorld::ItemId(int registerId, const QString& name)
{
    return SqlQuery(Db(), QStringLiteral("SELECT health_issues_item_id FROM health_issue_items "
                                         "WHERE health_issues_list_id = :list AND name = :name"))
        .Bind(QStringLiteral("list"), registerId)
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

// The term goes in first because the type row refers to it by id. That term id is also what the
// caller gets back.
int HealthIssueWorld::AddIssueType(const QString& name, bool active)
{
    const int termId = Insert(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name)"), QStringLiteral("terms"),
                              QStringLiteral("term_id"), {{QStringLiteral("name"), name}});
    // The count runs while the values are being bound, before this insert executes, so the first
    // type gets order 0. It covers active and inactive types alike.
    SqlQuery(Db(), QStringLiteral("INSERT INTO health_issue_types (term_id, sort_order, active) "
                                  "VALUES (:term, :order, :active)"))
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("order"), CountOf(Db(), QStringLiteral("health_issue_types"), QStringLiteral("1 = 1"), {}))
        .Bind(QStringLiteral("active"), active)
        .Exec();
    return termId;
}

int HealthIssueWorld::AddPatient(const QString& name, const QString& codeNumber)
{
    return AddTestPatient(Db(), {.name = name, .codeNumber = codeNumber, .codeNumberType = QStringLiteral("C")});
}

int HealthIssueWorld::AddSchool(int unitId, const QString& name, bool active)
{
    return Insert(Db(), QStringLiteral("INSERT INTO health_schools (unit_id, name, active) VALUES (:unit, :name, :active)"),
                  QStringLiteral("health_schools"), QStringLiteral("school_id"),
                  {{QStringLiteral("unit"), unitId}, {QStringLiteral("name"), name}, {QStringLiteral("active"), active}});
}

// The start of the day goes through the same WallClockMs conversion as the attendance dates in
// Attend, which keeps the stored values comparable.
int HealthIssueWorld::AddSchoolYear(const QString& name, const QDate& starts)
{
    return Insert(Db(), QStringLiteral("INSERT INTO health_school_years (name, start_date) VALUES (:name, :starts)"),
                  QStringLiteral("health_school_years"), QStringLiteral("school_year_id"),
                  {{QStringLiteral("name"), name}, {QStringLiteral("starts"), WallClockMs(starts.startOfDay())}});
}

// A class spans two tables: one row holds its unit and name, the other ties its id to a school and
// a school year. The first insert must come first to yield that id. The unit isn't compared with
// the school's here, so the caller passes ones that belong together.
int HealthIssueWorld::AddClass(int unitId, int schoolId, int schoolYearId, const QString& name)
{
    const int classId = Insert(Db(), QStringLiteral("INSERT INTO school_classes (unit_id, name) VALUES (:unit, :name)"),
                               QStringLiteral("school_classes"), QStringLiteral("class_id"),
                               {{QStringLiteral("unit"), unitId}, {QStringLiteral("name"), name}});
    SqlQuery(Db(), QStringLiteral("INSERT INTO health_school_classes (class_id, school_id, school_year_id) "
                                  "VALUES (:schoolclass, :school, :year)"))
        .Bind(QStringLiteral("schoolclass"), classId)
        .Bind(QStringLiteral("school"), schoolId)
        .Bind(QStringLiteral("year"), schoolYearId)
        .Exec();
    return classId;
}

// The end is the same calendar day one year on, at the start of that day: 2023-08-15 ends on
// 2024-08-15. A start on 29 February ends on 28 February, as addYears falls back to the last valid
// day.
void HealthIssueWorld::Attend(int patientId, int classId, const QDate& starts)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, start_date, end_date) "
                                  "VALUES (:pupil, :schoolclass, :starts, :ends)"))
        .Bind(QStringLiteral("pupil"), patientId)
        .Bind(QStringLiteral("schoolclass"), classId)
        .Bind(QStringLiteral("starts"), WallClockMs(starts.startOfDay()))
        .Bind(QStringLiteral("ends"), WallClockMs(starts.addYears(1).startOfDay()))
        .Exec();
}

std::unique_ptr<DataSet> HealthIssueWorld::AddIssue(const Issue& issue)
{
    // The server supplies the empty recordset, so the row is filled in the shape that
    // SaveRecordset takes back. Append opens the new row and Post completes it, which is why Post
    // precedes the save.
    std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(issue.patientId ? issue.patientId : kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(issue.journalTypeId ? issue.journalTypeId : m_primary);
    // An invalid date leaves the field as the new row has it, so a test that doesn't care about
    // the date can omit it.
    if (issue.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(issue.dataDate);
    rs->FieldByName(Fields::kName).SetAsString(issue.name);
    // Zero stands for no register and leaves the field unset. The name, dates and comment are
    // different: they are written even when empty.
    if (issue.registerId)
        rs->FieldByName(Fields::kHealthIssuesListID).SetAsInteger(issue.registerId);
    rs->FieldByName(Fields::kStartDate).SetAsString(issue.startDate);
    rs->FieldByName(Fields::kEndDate).SetAsString(issue.endDate);
    // Three states are possible: null leaves the field untouched, while true and false are both
    // written explicitly, without negation.
    if (issue.onTracking)
        rs->FieldByName(Fields::kHPrivate).SetAsBoolean(*issue.onTracking);
    rs->FieldByName(Fields::kComment).SetAsString(issue.comment);
    rs->Post();
    // The reply is put on its first row before it is returned, so a caller can read fields at
    // once, as AddIssueId does.
    std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rs);
    saved->First();
    return saved;
}

int HealthIssueWorld::AddIssueId(const Issue& issue)
{
    // The temporary data set lives until the end of the full expression, so the id is read before
    // the set is freed.
    return AddIssue(issue)->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

void HealthIssueWorld::Discontinue(int dataRowId, const QString& comment, const QString& endDate)
{
    // The operation takes a version along with the row id, so the row is fetched first to learn
    // its current one. This also lets the helper work on an issue that has been changed since it
    // was added.
    const std::unique_ptr<DataSet> row = FacadeProxy::Call(Anna(), kRows.GetDataRow, dataRowId);
    row->First();
    // The time is a constant, so what a test expects doesn't depend on the day it runs.
    FacadeProxy::Call(Anna(), DiscontinueHealthIssue, dataRowId, row->FieldByName(QStringLiteral("Version")).AsInteger(),
                      m_annaUserId, QDateTime(QDate(2024, 6, 1), QTime(10, 0)), comment, endDate);
}

} // namespace qor::test
