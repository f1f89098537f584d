/*
 * Gathers closed cash register sessions into period summations and reports on them.
 * CreateSummation stores a tr_summations row and claims the pending sessions in
 * tr_summation_sessions; the later reads find sessions, receipts, cash events and totals through
 * those claims. kPendingSessions is shared by the preview in NewSessions and by the creation, so
 * both pick sessions by the same rule. Access hangs on the economy module: operations given a
 * summation, log or register id go from it to its module or its users before they read or write
 * data.
 */
#include "EconomySummations.h"

#include "CallContext.h"
#include "Clock.h"
#include "Dispatcher.h"
#include "EcFileExportFacade.h"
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

// ec_cash_reg_id may be null, which marks a summation over all registers of the module.
// tr_summation_sessions repeats the summation's type because a primary key can only span columns
// of its own table; the same session can therefore sit in one summation of type 1 and in another
// of type 2, but not in two of type 1. Referenced tables come before the tables that name them.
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
    // A time on the 31st at 15:20 gives the 1st at 00:00, so a session closed on the 31st at 23:59
    // is in and one closed at midnight is out. Adding a day to the date, not 24 hours to the time,
    // keeps this right when the clocks change.
    return QDateTime(date.date().addDays(1), QTime(0, 0));
}

// 1780 unless the type is one of the module's (and active, when asked).
void RequireSummationType(const CallContext& context, int ecModuleId, int ecSummationTypeId, bool active)
{
    // The module is part of the search, so a type of another module is treated like one that
    // doesn't exist.
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT active FROM ec_summation_types WHERE "
                                                                 "ec_summation_type_id = :type AND ec_module_id = :module"))
                               .Bind(QStringLiteral("type"), ecSummationTypeId)
                               .Bind(QStringLiteral("module"), ecModuleId)
                               .ExecScalar();
    // An inactive type raises the same code as an unknown one, and only when the caller asked for
    // an active type.
    if (found.isNull() || (active && !found.toBool()))
        throw FacadeError(kSummationTypeNotFoundCode);
}

// Gives 0 when there is no such register, as a null scalar converts to 0.
int ModuleOfCashRegister(const CallContext& context, int ecCashRegId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_cash_registers WHERE ec_cash_reg_id = "
                                                 ":register"))
        .Bind(QStringLiteral("register"), ecCashRegId)
        .ExecScalar()
        .toInt();
}

// Fills the four names used in kPendingSessions, so it belongs with a query that contains that
// text. A register id of 0 is bound as it is, because the condition itself reads 0 or below as all
// registers. The query is returned so that a caller can chain further binds, as CreateSummation
// does with :summation.
SqlQuery& BindPending(SqlQuery& query, int ecModuleId, int ecSummationTypeId, const QDateTime& toDate, int ecCashRegId)
{
    return query.Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("register"), ecCashRegId)
        .Bind(QStringLiteral("until"), DayAfter(toDate))
        .Bind(QStringLiteral("type"), ecSummationTypeId);
}

// Returns inactive types as well, with their Active flag, so the caller has to tell them apart.
FacadeDataSet SummationTypes(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(),
                   QStringLiteral(
                       "SELECT ec_summation_type_id AS EcSummationTypeID, name AS Name, "
                       "description AS Description, mode AS Mode, active AS Active FROM ec_summation_types WHERE ec_module_id = "
                       ":module ORDER BY name, ec_summation_type_id"));
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, SummationTypeFields());
}

// Shows which sessions a summation would take, without storing anything. The list is no
// reservation: sessions may be claimed by another summation before CreateSummation runs.
FacadeDataSet NewSessions(CallContext& context, int ecModuleId, int ecSummationTypeId, const QDateTime& toDate, int ecCashRegId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    // An inactive type may still be previewed; CreateSummation insists on an active one.
    RequireSummationType(context, ecModuleId, ecSummationTypeId, false);
    // kPendingSessions starts with WHERE and uses the aliases s and r, so it has to follow the
    // FROM and JOIN part and come before the ORDER BY.
    SqlQuery query(context.Db(), ClosedSessionSelect() + kPendingSessions + kClosedSessionOrder);
    BindPending(query, ecModuleId, ecSummationTypeId, toDate, ecCashRegId);
    return ExecToDataSet(query, EcSessionHistoryFacade::ClosedSessionFields());
}

// The summation of the pending sessions; 0, and nothing stored, when there is none.
int CreateSummation(CallContext& context, int ecModuleId, int ecCashRegId, const QDateTime& toDate, int ecSummationTypeId)
{
    // The callers have already checked the user's rights; what is left to check here is the type
    // and the date, before the first row is written.
    RequireSummationType(context, ecModuleId, ecSummationTypeId, true);
    EconomyArguments::RequireDate(toDate, QStringLiteral("ToDate"));
    // The summation goes in before it is known whether any session is pending, because the session
    // rows need its id. A register id of 0 is stored as null to satisfy the foreign key, and
    // to_date keeps the start of the asked day, not the day after that the search uses.
    const int summation = SqlQuery(context.Db(),
                                   QStringLiteral("INSERT INTO tr_summations (ec_module_id, ec_summation_type_id, "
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
    // Selecting and claiming happen in one statement, so no list of sessions has to be carried
    // between two queries. If another caller claims one of them first, the primary key refuses the
    // second claim. The one :type bind serves both the stored column and the test for sessions
    // already summed.
    SqlQuery gather(context.Db(), QStringLiteral("INSERT INTO tr_summation_sessions (tr_summation_id, "
                                                 "ec_summation_type_id, tr_session_id) SELECT :summation, :type, "
                                                 "s.tr_session_id FROM ec_cash_sessions s JOIN ec_cash_registers r ON "
                                                 "r.ec_cash_reg_id = s.ec_cash_reg_id ") +
                                      kPendingSessions);
    BindPending(gather, ecModuleId, ecSummationTypeId, toDate, ecCashRegId).Bind(QStringLiteral("summation"), summation).Exec();
    // The count of claimed sessions decides whether the summation stays. Asking twice for the same
    // type and day, with no session closed in between, claims nothing the second time.
    if (gather.RowsAffected() > 0)
        return summation;
    // Takes back the summation row inserted above, which has no session rows referring to it at
    // this point.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM tr_summations WHERE tr_summation_id = :summation"))
        .Bind(QStringLiteral("summation"), summation)
        .Exec();
    return 0;
}

// The register id 0 handed on makes kPendingSessions take every register of the module. A result
// of 0 means that nothing was pending, not that the call failed.
int ModuleSummation(CallContext& context, int ecModuleId, const QDateTime& toDate, int /*reserved*/, int ecSummationTypeId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    return CreateSummation(context, ecModuleId, 0, toDate, ecSummationTypeId);
}

// The caller names a register alone, so the module is looked up from it; the summation type then
// has to belong to that same module.
int CashRegisterSummation(CallContext& context, int ecCashRegId, const QDateTime& toDate, int /*reserved*/, int ecSummationTypeId)
{
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    return CreateSummation(context, ModuleOfCashRegister(context, ecCashRegId), ecCashRegId, toDate, ecSummationTypeId);
}

// Returns the stored file content, which the list from SummationExportFiles leaves out. The log
// row holds no module, so the module to check comes from its summation.
FacadeDataSet FileExportLog(CallContext& context, int trFileExportLogId)
{
    const QVariant module = SqlQuery(context.Db(), QStringLiteral("SELECT s.ec_module_id FROM tr_file_export_logs l JOIN "
                                                                  "tr_summations s ON s.tr_summation_id = "
                                                                  "l.tr_summation_id WHERE l.tr_file_export_log_id = :log"))
                                .Bind(QStringLiteral("log"), trFileExportLogId)
                                .ExecScalar();
    // Tested before the rights check, since a null module would turn into 0 there.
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

// The summation's module, after checking that the caller uses it; 1940 for no such summation.
int RequireSummationUser(const CallContext& context, int trSummationId)
{
    const QVariant module = SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM tr_summations WHERE "
                                                                  "tr_summation_id = :summation"))
                                .Bind(QStringLiteral("summation"), trSummationId)
                                .ExecScalar();
    // Has to come before toInt, which would turn a missing summation into module 0.
    if (module.isNull())
        throw FacadeError(kSummationNotFoundCode);
    EconomyRights::RequireEcModuleUser(context, module.toInt());
    return module.toInt();
}

// A null register reads back as 0, the same value the creation takes for all registers. The text
// ends with a space so that a WHERE can follow directly.
const QString kSummationSelect = QStringLiteral(
    "SELECT tr_summation_id AS TrSummationID, ec_module_id AS EcModuleID, ec_summation_type_id AS EcSummationTypeID, "
    "COALESCE(ec_cash_reg_id, 0) AS EcCashRegID, to_date AS ToDate, created AS Created, created_by AS CreatedBy "
    "FROM tr_summations ");

// The receipts m of the sessions of :summation.
const QString kSummationReceipts = QStringLiteral(
    "m.tr_session_id IN (SELECT tr_session_id FROM tr_summation_sessions WHERE tr_summation_id = :summation)");

// The common path for reads of one summation. Because the caller's module is checked before the
// query runs, the select texts can filter on :summation alone; each has to contain that name, and
// its column aliases have to fit the given fields.
FacadeDataSet SummationQuery(CallContext& context, int trSummationId, const QString& select, const QList<FieldDef>& fields)
{
    RequireSummationUser(context, trSummationId);
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("summation"), trSummationId);
    return ExecToDataSet(query, fields);
}

// Filters on when a summation was created, not on the period it covers: one made today for last
// month is found with today as fromDate. The time of day in fromDate is dropped, there is no upper
// limit, and the newest comes first.
FacadeDataSet PeriodSummations(CallContext& context, int ecModuleId, const QDateTime& fromDate, int ecSummationTypeId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), kSummationSelect + QStringLiteral("WHERE ec_module_id = :module AND "
                                                                   "ec_summation_type_id = :type AND created >= :from "
                                                                   "ORDER BY created DESC, tr_summation_id DESC"));
    query.Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("type"), ecSummationTypeId)
        .Bind(QStringLiteral("from"), QDateTime(fromDate.date(), QTime(0, 0)));
    return ExecToDataSet(query, SummationFields());
}

// Uses the same select and fields as PeriodSummations, so a single summation looks just like a row
// of that list.
FacadeDataSet PeriodSummation(CallContext& context, int trSummationId)
{
    return SummationQuery(context, trSummationId, kSummationSelect + QStringLiteral("WHERE tr_summation_id = :summation"),
                          SummationFields());
}

// The extra JOIN has to stand between the shared select and its WHERE. With the same select, order
// and fields as NewSessions, the sessions look the same before and after they are summed.
FacadeDataSet SummationSessions(CallContext& context, int trSummationId)
{
    return SummationQuery(context, trSummationId,
                          ClosedSessionSelect() +
                              QStringLiteral("JOIN tr_summation_sessions t ON t.tr_session_id = "
                                             "s.tr_session_id WHERE t.tr_summation_id = :summation ") +
                              kClosedSessionOrder,
                          EcSessionHistoryFacade::ClosedSessionFields());
}

// Lists the files without their content, which can be large; FileExportLog fetches one of them by
// its id.
FacadeDataSet SummationExportFiles(CallContext& context, int trSummationId)
{
    return SummationQuery(context, trSummationId,
                          QStringLiteral("SELECT tr_file_export_log_id AS TrFileExportLogID, description AS Description, "
                                         "created AS Created, created_by AS CreatedBy FROM tr_file_export_logs WHERE "
                                         "tr_summation_id = :summation ORDER BY created, tr_file_export_log_id"),
                          SummationExportFileFields());
}

// Amounts are on the article lines and the payment type is on the receipt, hence the join. Two
// receipts of type 1 with lines of 100 and 50 and one of type 2 with a line of 30 give two rows,
// 150 and 30. A payment type without lines in the summation gets no row.
FacadeDataSet SummationPaymentTotals(CallContext& context, int trSummationId)
{
    return SummationQuery(context, trSummationId,
                          QStringLiteral("SELECT m.ec_payment_type AS EcPaymentType, SUM(a.sub_fee) AS SubFee, "
                                         "SUM(a.sub_tax) AS SubTax FROM tr_articles a JOIN tr_mains m ON "
                                         "m.tr_main_id = a.tr_main_id WHERE ") +
                              kSummationReceipts + QStringLiteral(" GROUP BY m.ec_payment_type ORDER BY m.ec_payment_type"),
                          SummationPaymentTotalFields());
}

// An aggregate without GROUP BY gives exactly one row, even when nothing was refunded, and
// COALESCE then turns the null sums into 0. The minus flips the sign of the summed lines: -40 and
// -10 are reported as 50. Cancellations are counted in a subquery of their own, so the number of
// refund lines can't multiply them. The one arg call fills both %1 marks, and the inner m hides
// the outer one.
FacadeDataSet SummationRefundTotals(CallContext& context, int trSummationId)
{
    return SummationQuery(context, trSummationId,
                          QStringLiteral(
                              "SELECT (SELECT COUNT(*) FROM tr_cancellations c JOIN tr_mains m ON m.tr_main_id = c.tr_main_id "
                              "WHERE %1) AS cCount, COALESCE(-SUM(a.sub_fee), 0) AS rSubFee, COALESCE(-SUM(a.sub_tax), 0) AS "
                              "rSubTax FROM tr_articles a JOIN tr_mains m ON m.tr_main_id = a.tr_main_id JOIN tr_refunds r "
                              "ON r.tr_main_id = m.tr_main_id WHERE %1")
                              .arg(kSummationReceipts),
                          SummationRefundTotalFields());
}

int SaveExportFile(CallContext& context, int ecFileExportId, int trSummationId, const QString& description,
                   const QString& fileContent)
{
    // The module is kept because the export definition is compared with it below.
    const int module = RequireSummationUser(context, trSummationId);
    // size() counts UTF-16 units, not bytes, and a file of exactly the limit is still accepted.
    if (fileContent.size() > kMaxExportFileLength)
        throw FacadeError(kExportFileTooLargeCode);
    const QVariant exportModule = SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_file_exports WHERE "
                                                                        "ec_file_export_id = :export"))
                                      .Bind(QStringLiteral("export"), ecFileExportId)
                                      .ExecScalar();
    // ec_file_export_id has no foreign key in tr_file_export_logs, so this test is what ties the
    // file to a definition of the summation's own module. An unknown definition and one of another
    // module give the same code.
    if (exportModule.isNull() || exportModule.toInt() != module)
        throw FacadeError(kFileExportLogNotFoundCode);
    // A description that is too long is cut, while a file that is too long was refused above,
    // since a shortened file would be incomplete. Nothing is overwritten: saving again for the
    // same summation adds another row with a new id.
    return SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_file_export_logs (tr_summation_id, ec_file_export_id, "
                                                 "description, created, created_by, export_file) VALUES (:summation, "
                                                 ":export, :description, :created, :by, :file) RETURNING "
                                                 "tr_file_export_log_id"))
        .Bind(QStringLiteral("summation"), trSummationId)
        .Bind(QStringLiteral("export"), ecFileExportId)
        .Bind(QStringLiteral("description"), description.left(EcFileExportFacade::kDescriptionSize))
        .Bind(QStringLiteral("created"), CurrentClock().Now())
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("file"), fileContent)
        .ExecScalar()
        .toInt();
}

// Events belong to sessions, so they are reached through the claimed sessions. They are sorted by
// time across all of them, which can mix the events of different registers.
FacadeDataSet SummationCashEvents(CallContext& context, int trSummationId)
{
    return SummationQuery(context, trSummationId,
                          QStringLiteral("SELECT e.tr_session_id AS TrSessionID, e.event_type AS EventType, e.amount AS "
                                         "Amount FROM ec_session_events e JOIN tr_summation_sessions t ON "
                                         "t.tr_session_id = e.tr_session_id WHERE t.tr_summation_id = :summation "
                                         "ORDER BY e.event_date, e.tr_session_event_id"),
                          SummationCashEventFields());
}

// Finds the earliest started session of one register within the summation, with the lower id first
// when two started at the same time. A register that has no session in the summation gives an
// empty set and no error.
FacadeDataSet SummationOpeningSession(CallContext& context, int ecCashRegId, int trSummationId, int ecSummationTypeId)
{
    const int module = RequireSummationUser(context, trSummationId);
    const QVariant type = SqlQuery(context.Db(), QStringLiteral("SELECT ec_summation_type_id FROM tr_summations WHERE "
                                                                "tr_summation_id = :summation"))
                              .Bind(QStringLiteral("summation"), trSummationId)
                              .ExecScalar();
    // The type is fixed by the summation, so the caller's value can only confirm it; a different
    // one is refused.
    if (type.toInt() != ecSummationTypeId)
        throw FacadeError(kSummationTypeNotFoundCode);
    SqlQuery query(context.Db(), QStringLiteral("SELECT s.tr_session_id AS TrSessionID FROM ec_cash_sessions s JOIN "
                                                "tr_summation_sessions t ON t.tr_session_id = s.tr_session_id JOIN "
                                                "ec_cash_registers r ON r.ec_cash_reg_id = s.ec_cash_reg_id WHERE "
                                                "t.tr_summation_id = :summation AND s.ec_cash_reg_id = :register AND "
                                                "r.ec_module_id = :module ORDER BY s.start_time, s.tr_session_id "
                                                "LIMIT 1"));
    // The module comes from the summation, so a register of another module matches nothing.
    query.Bind(QStringLiteral("summation"), trSummationId)
        .Bind(QStringLiteral("register"), ecCashRegId)
        .Bind(QStringLiteral("module"), module);
    return ExecToDataSet(query, SummationOpeningSessionFields());
}

// Kept apart from the ORDER BY so that ExportDefinitionsOfPlugin can add one more condition
// between the two.
const QString kExportDefinitionSelect = QStringLiteral(
    "SELECT ec_file_export_id AS EcFileExportID, plugin_report_id AS PluginReportID, description AS Description FROM "
    "ec_file_exports WHERE ec_module_id = :module AND active = :active ");
const QString kExportDefinitionOrder = QStringLiteral("ORDER BY description, ec_file_export_id");

// Inactive definitions are left out by the bound :active value.
FacadeDataSet ExportDefinitions(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), kExportDefinitionSelect + kExportDefinitionOrder);
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("active"), true);
    return ExecToDataSet(query, ExportDefinitionFields());
}

} // namespace

namespace EconomySummationReads {

// Lets other code read the same totals as the registered operation, including its check of the
// summation's module.
FacadeDataSet PaymentTotals(CallContext& context, int trSummationId)
{
    return SummationPaymentTotals(context, trSummationId);
}

FacadeDataSet RefundTotals(CallContext& context, int trSummationId)
{
    return SummationRefundTotals(context, trSummationId);
}

// Takes a summation where ExportDefinitions takes a module, and looks up the module from it. A
// plug-in report may have several active definitions there, or none, so the caller has to expect
// any number of rows.
FacadeDataSet ExportDefinitionsOfPlugin(CallContext& context, int trSummationId, const QString& pluginReportId)
{
    const int module = RequireSummationUser(context, trSummationId);
    SqlQuery query(context.Db(),
                   kExportDefinitionSelect + QStringLiteral("AND plugin_report_id = :plugin ") + kExportDefinitionOrder);
    query.Bind(QStringLiteral("module"), module)
        .Bind(QStringLiteral("active"), true)
        .Bind(QStringLiteral("plugin"), pluginReportId);
    return ExecToDataSet(query, ExportDefinitionFields());
}

} // namespace EconomySummationReads

// The tables refer to modules, summation types, cash registers, sessions and user data, so those
// have to be in place before this step runs.
Migration EconomySummationMigration()
{
    return {QString(kEconomySchemaArea),
            kEconomySummationVersion,
            QStringLiteral("period summations of closed cash register sessions and their export files"),
            kSummationTables,
            {}};
}

// The handlers live in the unnamed namespace, so other code reaches them through the dispatcher or
// through EconomySummationReads. A new handler has to make its own module check, as the ones here
// do, because registering it adds none for the module.
void RegisterEconomySummationOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetSummationTypes, FacadeCaller::UnitData, SummationTypes);
    dispatcher.Register(GetNewSummationSessions, FacadeCaller::UnitData, NewSessions);
    dispatcher.Register(CreateModuleSummation, FacadeCaller::UnitData, ModuleSummation);
    dispatcher.Register(CreateCashRegisterSummation, FacadeCaller::UnitData, CashRegisterSummation);
    dispatcher.Register(GetFileExportLog, FacadeCaller::UnitData, FileExportLog);
    dispatcher.Register(SaveSummationExportFile, FacadeCaller::UnitData, SaveExportFile);
    dispatcher.Register(GetPeriodSummations, FacadeCaller::UnitData, PeriodSummations);
    dispatcher.Register(GetPeriodSummation, FacadeCaller::UnitData, PeriodSummation);
    dispatcher.Register(GetSummationSessions, FacadeCaller::UnitData, SummationSessions);
    dispatcher.Register(GetSummationExportFiles, FacadeCaller::UnitData, SummationExportFiles);
    dispatcher.Register(GetSummationPaymentTotals, FacadeCaller::UnitData, SummationPaymentTotals);
    dispatcher.Register(GetSummationRefundTotals, FacadeCaller::UnitData, SummationRefundTotals);
    dispatcher.Register(GetSummationCashEvents, FacadeCaller::UnitData, SummationCashEvents);
    dispatcher.Register(GetSummationOpeningSession, FacadeCaller::UnitData, SummationOpeningSession);
    dispatcher.Register(GetEcExportDefinitions, FacadeCaller::UnitData, ExportDefinitions);
}

} // namespace qor
