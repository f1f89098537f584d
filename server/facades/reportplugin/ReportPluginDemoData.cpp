#include "ReportPluginDemoData.h"

#include "DemoWriter.h"
#include "ReportDemoPlugin.h"

#include <QVariantHash>

namespace qor {

namespace {

const auto kDemoPluginId = QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}");
const auto kTestPatientCodeNumber = QStringLiteral("11089012757");

// The library's names for its record sets, each a query of the catalogue.
const char* const kQueryNames[] = {"PatientsByBirthYear", "Patients"};

void AddDemoPlugin(DemoWriter& rows)
{
    const ReportDemoPlugin plugin = BuiltReportDemoPlugin();
    if (plugin.library.isEmpty())
        return;
    rows.Ensure(QStringLiteral("SELECT plugin_report_id FROM report_plugins WHERE plugin_report_id = :id"),
                QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, description, run_param, library, "
                               "signature) VALUES (:id, :name, :description, 1, :library, :signature)"),
                {{QStringLiteral("id"), kDemoPluginId},
                 {QStringLiteral("name"), QStringLiteral("Patients by birth year")},
                 {QStringLiteral("description"),
                  QStringLiteral("The patients born in a span of years, of one sex or of both (demo plug-in)")},
                 {QStringLiteral("library"), plugin.library},
                 {QStringLiteral("signature"), plugin.signature}});
    for (const char* name : kQueryNames) {
        rows.Ensure(QStringLiteral("SELECT query_name FROM report_plugin_queries WHERE plugin_report_id = :id "
                                   "AND query_name = :name"),
                    QStringLiteral("INSERT INTO report_plugin_queries (plugin_report_id, query_name, catalog_query) "
                                   "VALUES (:id, :name, 'PatientsByBirthYear')"),
                    {{QStringLiteral("id"), kDemoPluginId}, {QStringLiteral("name"), QString::fromLatin1(name)}});
    }
}

} // namespace

int AddReportPluginDemoData(Database& database)
{
    DemoWriter rows(database);
    AddDemoPlugin(rows);
    const QVariant patientId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                         {{QStringLiteral("code"), kTestPatientCodeNumber}});
    if (!patientId.isNull())
        rows.Ensure(QStringLiteral("SELECT patient_id FROM report_test_patients WHERE patient_id = :id"),
                    QStringLiteral("INSERT INTO report_test_patients (patient_id) VALUES (:id)"),
                    {{QStringLiteral("id"), patientId}});
    return rows.Added();
}

} // namespace qor
