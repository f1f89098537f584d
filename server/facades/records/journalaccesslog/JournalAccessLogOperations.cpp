/*
 * Serves the logs of a single casebook and the printout log of a whole unit. A casebook log is
 * described by a CasebookLog, a statement with its fields, which RegisterCasebookLog stores in a
 * handler and ReadCasebookLog runs after the access check. The descriptions are built once, at
 * registration, and reused by later calls. UnitPrintLog stands apart because it spans journal
 * types, so its type check is part of the SQL.
 */
#include "JournalAccessLogOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "JournalAccessLogFacade.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The newest name of the user whose id the column holds.
QString UserNameOf(const QString& userIdColumn)
{
    // A user may have several user_data rows, and the highest user_data_id counts as the newest.
    // As a subselect it gives NULL for a user without such a row, where a join would drop the log
    // entry. The argument becomes SQL text, so pass a column name from the code, never a caller's
    // value.
    return QStringLiteral("(SELECT d.name FROM user_data d WHERE d.user_id = %1 ORDER BY d.user_data_id DESC LIMIT 1)")
        .arg(userIdColumn);
}

// One casebook's log: the statement's :patient and :type bound, newest first as ordered there.
using CasebookLogOp = FacadeOp<FacadeDataSet(int, int)>;

// The statement must contain both :patient and :type, since ReadCasebookLog binds the two for
// whichever log it gets, and its aliases must match the names in fields.
struct CasebookLog {
    QString statement;
    QList<FieldDef> fields;
};

std::unique_ptr<DataSet> ReadCasebookLog(CallContext& context, const CasebookLog& log, int patientId, int journalTypeId)
{
    // Access is checked against the journal type asked for, before the query runs; the patient id
    // merely narrows the rows.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    SqlQuery query(context.Db(), log.statement);
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("type"), journalTypeId).Exec();
    return QueryToDataSet(query, log.fields);
}

// Takes the name from the user_data row stored with the opening, not from UserNameOf, so an entry
// keeps showing the name it was logged under after the user gets a newer row.
CasebookLog AccessLog()
{
    return {QStringLiteral("SELECT l.opened_at AS AccessDateTime, l.closed_at AS CloseDateTime, d.name AS UserName, "
                           "u.name AS UnitName FROM journal_access_log l "
                           "JOIN user_data d ON d.user_data_id = l.user_data_id JOIN units u ON u.unit_id = l.unit_id "
                           "WHERE l.patient_id = :patient AND l.journal_type_id = :type "
                           "ORDER BY l.opened_at DESC, l.access_id DESC"),
            {DateTimeField("AccessDateTime"), DateTimeField("CloseDateTime"), TextField("UserName", 200),
             TextField("UnitName", 200)}};
}

// Shared by PrintLog and UnitPrintLog. UnitPrintLog inserts a field by position, so a change of
// order here affects it too.
QList<FieldDef> PrintLogFields()
{
    return {DateTimeField("Created"), TextField("ReportName", 60), TextField("ReportDefName", 100), TextField("UserName", 200),
            TextField("UnitName", 200)};
}

// Expects the surrounding statement to call printout_log l and units u.
QString PrintLogColumns()
{
    return QStringLiteral("l.printed_at AS Created, l.report_item AS ReportName, l.report_name AS ReportDefName, "
                          "%1 AS UserName, u.name AS UnitName")
        .arg(UserNameOf(QStringLiteral("l.user_id")));
}

CasebookLog PrintLog()
{
    return {QStringLiteral("SELECT %1 FROM printout_log l JOIN units u ON u.unit_id = l.unit_id "
                           "WHERE l.patient_id = :patient AND l.journal_type_id = :type "
                           "ORDER BY l.printed_at DESC, l.printout_id DESC")
                .arg(PrintLogColumns()),
            PrintLogFields()};
}

CasebookLog ExportLog()
{
    return {QStringLiteral("SELECT l.exported_at AS Exported, u.name AS UnitName, %1 AS ExportedByName, "
                           "l.exported_to AS ExportedTo, l.comment AS Comment FROM journal_export_log l "
                           "JOIN units u ON u.unit_id = l.unit_id WHERE l.patient_id = :patient "
                           "AND l.journal_type_id = :type ORDER BY l.exported_at DESC, l.export_id DESC")
                .arg(UserNameOf(QStringLiteral("l.user_id"))),
            {DateTimeField("Exported"), TextField("UnitName", 200), TextField("ExportedByName", 200),
             TextField("ExportedTo", 200), MemoField("Comment")}};
}

CasebookLog ImportLog()
{
    return {QStringLiteral("SELECT l.imported_at AS Imported, u.name AS UnitName, %1 AS ImportedByName, "
                           "l.imported_from AS ImportedFrom FROM journal_import_log l "
                           "JOIN units u ON u.unit_id = l.unit_id WHERE l.patient_id = :patient "
                           "AND l.journal_type_id = :type ORDER BY l.imported_at DESC, l.import_id DESC")
                .arg(UserNameOf(QStringLiteral("l.user_id"))),
            {DateTimeField("Imported"), TextField("UnitName", 200), TextField("ImportedByName", 200),
             TextField("ImportedFrom", 200)}};
}

// Private and the one-character PrivateAccessType are passed on as stored; their meaning is not
// interpreted here.
CasebookLog UnitAccessLog()
{
    return {QStringLiteral("SELECT l.created_at AS Created, %1 AS CreatedByName, u.name AS UnitName, "
                           "l.is_private AS Private, l.reason_code AS PrivateAccessType, l.description AS Description "
                           "FROM casebook_unit_access_log l JOIN units u ON u.unit_id = l.unit_id "
                           "WHERE l.patient_id = :patient AND l.journal_type_id = :type "
                           "ORDER BY l.created_at DESC, l.entry_id DESC")
                .arg(UserNameOf(QStringLiteral("l.user_id"))),
            {DateTimeField("Created"), TextField("CreatedByName", 200), TextField("UnitName", 200), BooleanField("Private"),
             TextField("PrivateAccessType", 1), MemoField("Description")}};
}

// The private openings with their reason.
CasebookLog ConsentLog()
{
    // Unlike the other casebook logs this one joins no units, so its rows carry no UnitName.
    return {QStringLiteral("SELECT l.opened_at AS Created, %1 AS CreatedByName, l.reason_code AS PrivateAccessType, "
                           "l.comment AS Description FROM private_openings l WHERE l.patient_id = :patient "
                           "AND l.journal_type_id = :type ORDER BY l.opened_at DESC, l.opening_id DESC")
                .arg(UserNameOf(QStringLiteral("l.user_id"))),
            {DateTimeField("Created"), TextField("CreatedByName", 200), TextField("PrivateAccessType", 1),
             MemoField("Description")}};
}

// The unit's printouts from the first day to the last, both whole.
std::unique_ptr<DataSet> UnitPrintLog(CallContext& context, int unitId, const QDateTime& from, const QDateTime& to)
{
    // Membership of the unit is the condition for the call as a whole; which journal types may be
    // seen is decided row by row in the statement below.
    RequireUnitMember(context, unitId);
    QList<FieldDef> fields = PrintLogFields();
    // Position 3 puts PatientName between ReportDefName and UserName, while the SELECT yields it
    // last, so columns and fields have to be paired by name, not by place.
    fields.insert(3, TextField("PatientName", 200));
    // A printout with journal type 0 belongs to no casebook and passes without a type check.
    // Others need a journal_type_access row of the unit at read level or higher. The LEFT JOIN
    // keeps printouts without a matching patient.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, p.name AS PatientName FROM printout_log l "
                                  "JOIN units u ON u.unit_id = l.unit_id LEFT JOIN patients p ON p.patient_id = l.patient_id "
                                  "WHERE l.unit_id = :unit AND l.printed_at >= :from AND l.printed_at < :to "
                                  "AND (l.journal_type_id = 0 OR EXISTS (SELECT 1 FROM journal_type_access a "
                                  "WHERE a.unit_id = l.unit_id AND a.journal_type_id = l.journal_type_id "
                                  "AND a.access_level >= :read)) ORDER BY l.printed_at DESC, l.printout_id DESC")
                       .arg(PrintLogColumns()));
    // The times of day in from and to are dropped. With 2 March as both, the range runs from the
    // start of 2 March up to, but not including, the start of 3 March, so the last day counts in
    // full.
    query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("from"), WallClockMs(from.date().startOfDay()))
        .Bind(QStringLiteral("to"), WallClockMs(to.date().addDays(1).startOfDay()))
        .Bind(QStringLiteral("read"), int(JournalAccess::Read))
        .Exec();
    return QueryToDataSet(query, fields);
}

// Patient and type are both plain ints, so the compiler can't notice a swap. With typeFirst a call
// sending 2, 40 reads type 2 of patient 40; without it, patient 2 and type 40. The handlers
// capture log by value because the parameter is gone by the time a call arrives.
void RegisterCasebookLog(Dispatcher& dispatcher, const CasebookLogOp& operation, CasebookLog log, bool typeFirst)
{
    if (typeFirst)
        dispatcher.Register(operation, FacadeCaller::UnitData, [log](CallContext& context, int journalTypeId, int patientId) {
            return ReadCasebookLog(context, log, patientId, journalTypeId);
        });
    else
        dispatcher.Register(operation, FacadeCaller::UnitData, [log](CallContext& context, int patientId, int journalTypeId) {
            return ReadCasebookLog(context, log, patientId, journalTypeId);
        });
}

} // namespace

void RegisterJournalAccessLogFacade(Dispatcher& dispatcher)
{
    namespace facade = JournalAccessLogFacade;
    // The flag must follow the argument order in which clients send the operation: type first for
    // openings and printouts, patient first for the other four.
    RegisterCasebookLog(dispatcher, facade::GetAccessLog, AccessLog(), true);
    RegisterCasebookLog(dispatcher, facade::GetPrintLog, PrintLog(), true);
    RegisterCasebookLog(dispatcher, facade::GetExportLog, ExportLog(), false);
    RegisterCasebookLog(dispatcher, facade::GetImportLog, ImportLog(), false);
    RegisterCasebookLog(dispatcher, facade::GetUnitAccessLog, UnitAccessLog(), false);
    RegisterCasebookLog(dispatcher, facade::GetConsentLog, ConsentLog(), false);
    dispatcher.Register(facade::GetUnitPrintLog, FacadeCaller::UnitData, UnitPrintLog);
}

} // namespace qor
