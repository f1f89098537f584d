/*
 * Gathers closed cash register sessions into summations of a given type, up to and including a
 * chosen day, and reads the types, the sessions still waiting and the export file logs. One shared
 * condition, kPendingSessions, defines a waiting session both for the listing and for the
 * gathering, so the two agree on what is left to sum. The two create operations differ in their
 * rights check and their scope, then meet in CreateSummation. The tables it all rests on come from
 * the migration at the end.
 */
#include "EconomySummations.h"

#include "CallContext.h"
#include "Clock.h"
#include "Dispatcher.h"
#include "EcSessionHistoryFacade.h"
#include "EcSummationFacade.h"
#include "EconomySessionHistory.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcSummationFacade;

namespace {

// The order matters: tr_summations comes before the two tables that refer to it, and each index
// after its table. The type is repeated in tr_summation_sessions so that the primary key can cover
// type and session together, which still lets one session belong to summations of different types.
// A null ec_cash_reg_id marks a summation over the whole module.
const QStringList kSummationTables = {
    QStringLiteral("CREATE TABLE tr_summations (tr_summation_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), "
                   "ec_summation_type_id INTEGER NOT NULL REFERENCES ec_summation_types (ec_summation_type_id), "
                   "ec_cash_reg_id INTEGER REFERENCES ec_cash_registers (ec_cash_reg_id), to_date BIGINT NOT NULL, "
                   "created BIGINT NOT NULL, created_by INTEGER NOT NULL REFERENCES user_data (user_data_id))"),
    // A session goes into one summation of a type, also when two callers sum at once.
    QStringLiteral("CREATE TABLE tr_summation_sessions (tr_summation_id INTEGER NOT NULL REFERENCES tr_summations "
                   "(tr_summation_id), ec_summation_type_id INTEGER NOT NULL REFERENCES ec_summation_types "
                   "(ec_summation_type_id), tr_session_id INTEGER NOT NULL REFERENCES ec_cash_sessions (tr_session_id), "
                   "PRIMARY KEY (ec_summation_type_id, tr_session_id))"),
    QStringLiteral("CREATE INDEX tr_summation_sessions_by_summation ON tr_summation_sessions (tr_summation_id)"),
    // The export files the plug-in reports wrote for a summation.
    QStringLiteral("CREATE TABLE tr_file_export_logs (tr_file_export_log_id {id}, "
                   "tr_summation_id INTEGER NOT NULL REFERENCES tr_summations (tr_summation_id), "
                   "ec_file_export_id INTEGER NOT NULL DEFAULT 0, description VARCHAR(200) NOT NULL DEFAULT '', "
                   "created BIGINT NOT NULL, created_by INTEGER NOT NULL REFERENCES user_data (user_data_id), "
                   "export_file TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX tr_file_export_logs_by_summation ON tr_file_export_logs (tr_summation_id)"),
};

// The closed sessions of the module's cash registers (of :register alone when above 0) stopped
// before :until and in no summation of the type.
const QString kPendingSessions = QStringLiteral(
    "WHERE r.ec_module_id = :module AND (:register <= 0 OR r.ec_cash_reg_id = :register) AND "
    "s.closed_time IS NOT NULL AND s.closed_time < :until AND NOT EXISTS (SELECT 1 FROM tr_summation_sessions t "
    "WHERE t.tr_session_id = s.tr_session_id AND t.ec_summation_type_id = :type) ");

// The start of the day after the day of date: "on or before that day" is "before this".
QDateTime DayAfter(const QDateTime& date)
{
    // The time of day is dropped: the 5th at 14:30 gives the 6th at 00:00. A session closed on the
    // 5th at 23:59 is then included, and one closed exactly at midnight is not.
    return QDateTime(date.date().addDays(1), QTime(0, 0));
}

// 1780 unless the type is one of the module's (and active, when asked).
void RequireSummationType(const CallContext& context, int ecModuleId, int ecSummationTypeId, bool active)
{
    // The one value read answers two questions: null means the module has no such type, and
    // otherwise it tells whether the type is active. A type of another module is treated like one
    // that does not exist.
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT active FROM ec_summation_types WHERE "
                                                                 "ec_summation_type_id = :type AND ec_module_id = :module"))
                               .Bind(QStringLiteral("type"), ecSummationTypeId)
                               .Bind(QStringLiteral("module"), ecModuleId)
                               .ExecScalar();
    if (found.isNull() || (active && !found.toBool()))
        throw FacadeError(kSummationTypeNotFoundCode);
}

// An unknown register would give 0, since a null converts to 0. CashRegisterSummation calls this
// after its rights check, which has already refused unknown registers.
int ModuleOfCashRegister(const CallContext& context, int ecCashRegId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_cash_registers WHERE ec_cash_reg_id = "
                                                 ":register"))
        .Bind(QStringLiteral("register"), ecCashRegId)
        .ExecScalar()
        .toInt();
}

// Fills the four placeholders of kPendingSessions, so it has to change together with that text.
// Returning the query lets the caller chain further values, as CreateSummation does with
// :summation.
SqlQuery& BindPending(SqlQuery& query, int ecModuleId, int ecSummationTypeId, const QDateTime& toDate, int ecCashRegId)
{
    return query.Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("register"), ecCashRegId)
        .Bind(QStringLiteral("until"), DayAfter(toDate))
        .Bind(QStringLiteral("type"), ecSummationTypeId);
}

// Inactive types are listed too, with their Active flag, although CreateSummation refuses them.
FacadeDataSet SummationTypes(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_summation_type_id AS EcSummationTypeID, name AS Name, mode AS "
                                                "Mode, active AS Active FROM ec_summation_types WHERE ec_module_id = "
                                                ":module ORDER BY name, ec_summation_type_id"));
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, SummationTypeFields());
}

FacadeDataSet NewSessions(CallContext& context, int ecModuleId, int ecSummationTypeId, const QDateTime& toDate,
                          int ecCashRegId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    // Passing false admits inactive types: their waiting sessions can still be viewed, just not
    // summed.
    RequireSummationType(context, ecModuleId, ecSummationTypeId, false);
    // The condition in the middle refers to the aliases s and r, so the select before it has to
    // name the sessions and the registers that way.
    SqlQuery query(context.Db(), ClosedSessionSelect() + kPendingSessions + kClosedSessionOrder);
    BindPending(query, ecModuleId, ecSummationTypeId, toDate, ecCashRegId);
    return ExecToDataSet(query, EcSessionHistoryFacade::ClosedSessionFields());
}

// The summation of the pending sessions; 0, and nothing stored, when there is none.
int CreateSummation(CallContext& context, int ecModuleId, int ecCashRegId, const QDateTime& toDate,
                    int ecSummationTypeId)
{
    // Checks the type but not the caller, so whoever calls this must have checked the user's
    // rights first.
    RequireSummationType(context, ecModuleId, ecSummationTypeId, true);
    // The summation row goes in before it is known whether a session is waiting, because the
    // session rows need its id. A register id of 0 or less is stored as null. The stored to_date
    // is midnight at the start of the last included day, not the later limit that DayAfter gives
    // the search.
    const int summation =
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_summations (ec_module_id, ec_summation_type_id, "
                                              "ec_cash_reg_id, to_date, created, created_by) VALUES (:module, :type, "
                                              ":register, :to, :now, :by) RETURNING tr_summation_id"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("type"), ecSummationTypeId)
            .Bind(QStringLiteral("register"), ecCashRegId > 0 ? QVariant(ecCashRegId) : QVariant())
            .Bind(QStringLiteral("to"), QDateTime(toDate.date(), QTime(0, 0)))
            .Bind(QStringLiteral("now"), CurrentClock().Now())
            .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
            .ExecScalar()
            .toInt();
    // Choosing and storing happen in one statement, so no list of ids has to be carried between
    // the two. With three waiting sessions it adds three rows under the new summation. :type
    // appears both in the selected columns and in the condition, and one binding serves both.
    SqlQuery gather(context.Db(), QStringLiteral("INSERT INTO tr_summation_sessions (tr_summation_id, "
                                                 "ec_summation_type_id, tr_session_id) SELECT :summation, :type, "
                                                 "s.tr_session_id FROM ec_cash_sessions s JOIN ec_cash_registers r ON "
                                                 "r.ec_cash_reg_id = s.ec_cash_reg_id ") +
                                      kPendingSessions);
    BindPending(gather, ecModuleId, ecSummationTypeId, toDate, ecCashRegId)
        .Bind(QStringLiteral("summation"), summation)
        .Exec();
    // The affected row count is the number of sessions gathered, so anything above 0 means the
    // summation has content and stays.
    if (gather.RowsAffected() > 0)
        return summation;
    // Nothing was gathered, so no session row refers to the new summation and it can be removed
    // again.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM tr_summations WHERE tr_summation_id = :summation"))
        .Bind(QStringLiteral("summation"), summation)
        .Exec();
    return 0;
}

// Register 0 switches off the register filter in kPendingSessions, so the sessions of all the
// module's registers are taken. The unnamed parameter keeps its place in the operation's signature
// and has no effect.
int ModuleSummation(CallContext& context, int ecModuleId, const QDateTime& toDate, int /*reserved*/,
                    int ecSummationTypeId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    return CreateSummation(context, ecModuleId, 0, toDate, ecSummationTypeId);
}

// Asks for rights to this one register, not just to its module. The module is derived from the
// register, so the summation type must belong to that same module.
int CashRegisterSummation(CallContext& context, int ecCashRegId, const QDateTime& toDate, int /*reserved*/,
                          int ecSummationTypeId)
{
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    return CreateSummation(context, ModuleOfCashRegister(context, ecCashRegId), ecCashRegId, toDate, ecSummationTypeId);
}

// The caller gives just a log id, so the module is first found through the log's summation and
// then used for the rights check. An unknown log therefore ends in its own error before rights are
// considered.
FacadeDataSet FileExportLog(CallContext& context, int trFileExportLogId)
{
    const QVariant module = SqlQuery(context.Db(), QStringLiteral("SELECT s.ec_module_id FROM tr_file_export_logs l JOIN "
                                                                  "tr_summations s ON s.tr_summation_id = "
                                                                  "l.tr_summation_id WHERE l.tr_file_export_log_id = :log"))
                                .Bind(QStringLiteral("log"), trFileExportLogId)
                                .ExecScalar();
    if (module.isNull())
        throw FacadeError(kFileExportLogNotFoundCode);
    EconomyRights::RequireEcModuleUser(context, module.toInt());
    SqlQuery query(context.Db(), QStringLiteral("SELECT tr_file_export_log_id AS TrFileExportLogID, tr_summation_id AS "
                                                "TrSummationID, description AS Description, created AS Created, "
                                                "created_by AS CreatedBy, export_file AS ExportFile FROM "
                                                "tr_file_export_logs WHERE tr_file_export_log_id = :log"));
    query.Bind(QStringLiteral("log"), trFileExportLogId);
    return ExecToDataSet(query, FileExportLogFields());
}

} // namespace

// The tables refer to modules, summation types, cash registers, sessions and user data, none of
// which this migration creates. Its version has to place it after the steps that do.
Migration EconomySummationMigration()
{
    return {QString(kEconomySchemaArea), kEconomySummationVersion,
            QStringLiteral("period summations of closed cash register sessions and their export files"), kSummationTables, {}};
}

// The handlers sit in the unnamed namespace, so other source files reach them through these
// registrations and not by name.
void RegisterEconomySummationOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetSummationTypes, SummationTypes);
    dispatcher.Register(GetNewSummationSessions, NewSessions);
    dispatcher.Register(CreateModuleSummation, ModuleSummation);
    dispatcher.Register(CreateCashRegisterSummation, CashRegisterSummation);
    dispatcher.Register(GetFileExportLog, FileExportLog);
}

} // namespace qor
