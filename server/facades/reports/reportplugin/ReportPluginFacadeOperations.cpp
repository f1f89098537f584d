/*
 * Answers the calls of the report plug-in facade: it lists plug-ins, hands out their signed
 * libraries, runs their queries, and keeps test patients and users' settings.
 * RegisterReportPluginFacade ties each function to its operation and to the kind of caller it is
 * for; the function then works on the database of its CallContext. RunPluginQuery only translates
 * the plug-in's query name into a catalogue name and leaves the query itself to RunCatalogQuery.
 * The test patients kept here are the ones the birth year query leaves out.
 */
#include "ReportPluginFacadeOperations.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "ReportPluginFacade.h"
#include "ReportPluginQueries.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

namespace qor {

namespace {

namespace fields = ReportPluginFacade::Fields;

// Leaves library and signature out of the list; a client fetches them for one plug-in with
// GetPluginLibrary.
QCborArray GetPluginReports(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT plugin_report_id AS PluginReportID, name AS Name, "
                                                "description AS Description FROM report_plugins ORDER BY name"));
    return RowsResult(query,
                      {TextField(fields::kPluginReportId, 38), TextField(fields::kName, 100), MemoField(fields::kDescription)});
}

// An unknown id gives an empty row set, not an error, so the caller has to check for a row.
QCborArray GetPluginLibrary(CallContext& context, const QString& pluginReportId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS Name, run_param AS RunParam, library AS DLL, "
                                                "signature AS Signature FROM report_plugins WHERE plugin_report_id = :id"));
    query.Bind(QStringLiteral("id"), pluginReportId);
    return RowsResult(query, {TextField(fields::kName, 100), IntegerField(fields::kRunParam), BlobField(fields::kDll),
                              BlobField(fields::kSignature)});
}

QCborArray RunPluginQuery(CallContext& context, const QString& pluginReportId, const QString& queryName,
                          const QString& parameters)
{
    // Plug-in and name together are the key, so a plug-in cannot run a name registered only for
    // another. The column catalog_query is NOT NULL, so a null result means that there is no such
    // row.
    const QVariant catalogName = SqlQuery(context.Db(), QStringLiteral("SELECT catalog_query FROM report_plugin_queries "
                                                                       "WHERE plugin_report_id = :id AND query_name = :name"))
                                     .Bind(QStringLiteral("id"), pluginReportId)
                                     .Bind(QStringLiteral("name"), queryName)
                                     .ExecScalar();
    if (catalogName.isNull())
        throw FacadeError(ReportPluginFacade::kNoSuchQueryCode, QStringLiteral("The report plug-in has no such query"));
    return RunCatalogQuery(context, pluginReportId, catalogName.toString(), parameters);
}

QCborArray GetTestPatients(CallContext& context)
{
    // PatientRowColumns selects from the alias p, so patients must be joined under that name.
    SqlQuery query(context.Db(), QStringLiteral("SELECT ") + PatientRowColumns() +
                                     QStringLiteral(" FROM report_test_patients t JOIN patients p "
                                                    "ON p.patient_id = t.patient_id ORDER BY p.name, p.patient_id"));
    return RowsResult(query, PatientRowFields());
}

bool IsTestPatient(CallContext& context, int patientId)
{
    return !SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM report_test_patients WHERE patient_id = :id"))
                .Bind(QStringLiteral("id"), patientId)
                .ExecScalar()
                .isNull();
}

int AddTestPatient(CallContext& context, int patientId)
{
    // Comes before the patient lookup, so a caller refused here is not told whether the patient
    // exists.
    RequireAdminRights(context);
    // Gives the client a code of its own where the foreign key would otherwise fail the insert.
    if (SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
            .Bind(QStringLiteral("id"), patientId)
            .ExecScalar()
            .isNull())
        throw FacadeError(ReportPluginFacade::kUnknownPatientCode, QStringLiteral("The patient does not exist"));
    // patient_id is the primary key, so a second insert would fail; a repeated call answers 0 for
    // no change, where 1 means a row was added.
    if (IsTestPatient(context, patientId))
        return 0;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO report_test_patients (patient_id) VALUES (:id)"))
        .Bind(QStringLiteral("id"), patientId)
        .Exec();
    return 1;
}

int RemoveTestPatient(CallContext& context, int patientId)
{
    RequireAdminRights(context);
    // A patient who is not on the list, or does not exist at all, gives 0 and no error.
    if (!IsTestPatient(context, patientId))
        return 0;
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM report_test_patients WHERE patient_id = :id"))
        .Bind(QStringLiteral("id"), patientId)
        .Exec();
    return 1;
}

void SaveCustomSetting(CallContext& context, const QString& pluginReportId, const QString& customSetting)
{
    // Checked before anything is written, so a setting that is too large leaves the user's earlier
    // one in place.
    RequireWithinLimit(customSetting, kReportDefinitionLimit);
    if (SqlQuery(context.Db(), QStringLiteral("SELECT plugin_report_id FROM report_plugins WHERE plugin_report_id = :id"))
            .Bind(QStringLiteral("id"), pluginReportId)
            .ExecScalar()
            .isNull())
        throw FacadeError(ReportPluginFacade::kUnknownPluginCode, QStringLiteral("The report plug-in does not exist"));
    // The user comes from the session and not from an argument, so callers write only their own
    // setting. The conflict target is the table's primary key: saving FromYear=1950 and then
    // FromYear=1960 leaves one row with the second value.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO report_plugin_settings (plugin_report_id, user_id, setting) "
                                          "VALUES (:id, :user, :setting) ON CONFLICT (plugin_report_id, user_id) "
                                          "DO UPDATE SET setting = excluded.setting"))
        .Bind(QStringLiteral("id"), pluginReportId)
        .Bind(QStringLiteral("user"), context.CurrentSession().userId)
        .Bind(QStringLiteral("setting"), customSetting)
        .Exec();
}

} // namespace

void RegisterReportPluginFacade(Dispatcher& dispatcher)
{
    namespace facade = ReportPluginFacade;
    dispatcher.Register(facade::GetPluginReports, FacadeCaller::AnyUser, GetPluginReports);
    dispatcher.Register(facade::GetPluginLibrary, FacadeCaller::AnyUser, GetPluginLibrary);
    dispatcher.Register(facade::RunPluginQuery, FacadeCaller::AnyUser, RunPluginQuery);
    dispatcher.Register(facade::GetTestPatients, FacadeCaller::AnyUser, GetTestPatients);
    // The list of test patients is shared by all users, unlike the settings, which are kept per
    // user.
    dispatcher.Register(facade::AddTestPatient, FacadeCaller::Administrator, AddTestPatient);
    dispatcher.Register(facade::RemoveTestPatient, FacadeCaller::Administrator, RemoveTestPatient);
    dispatcher.Register(facade::SaveCustomSetting, FacadeCaller::AnyUser, SaveCustomSetting);
}

} // namespace qor
