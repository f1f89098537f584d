/*
 * Builds two embedded test servers on which the documents' reads of diagnoses and measurements can
 * be called. Each one joins migration lists into its schema and registers its facades through one
 * shared function, so tests on either server reach the same reads. The plain server adds no rows
 * of its own. The demo server also loads the demo data, then looks up the ids and opens the
 * session that its tests use.
 */
#include "ClinicalServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DemoData.h"
#include "DiagnoseDemoData.h"
#include "DiagnoseServer.h"
#include "DocumentClinicalValues.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "MeasurementDemoData.h"
#include "MeasurementServer.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

QList<Migration> ClinicalTables()
{
    return DiagnoseTables() + MeasurementTables();
}

void RegisterClinicalReads(Dispatcher& dispatcher)
{
    RegisterDiagnoses(dispatcher);
    RegisterMeasurements(dispatcher);
    RegisterDocumentClinicalFacade(dispatcher);
}

QList<Migration> ClinicalServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + ClinicalTables();
}

void ClinicalServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterClinicalReads(dispatcher);
}

QList<Migration> ClinicalDemoServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           ClinicalTables();
}

void ClinicalDemoServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterClinicalReads(dispatcher);
}

void ClinicalDemoServer::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    // A skip in the base set-up only returns from that function, so it must be asked for here
    // before the database is used.
    if (IsSkipped())
        return;
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    AddDiagnoseDemoData(Db());
    AddMeasurementDemoData(Db());
    const auto idOf = [this](const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); };
    // These look-ups go by name or state and find their rows only after the demo data is in.
    m_unit = idOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
    m_ticket = OpenSession(idOf("SELECT user_id FROM users WHERE login_name = 'anna'"), m_unit);
    m_primaryCare = idOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    // The lowest id makes the choice the same on each run.
    m_patient = idOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE");
}

} // namespace qor::test
