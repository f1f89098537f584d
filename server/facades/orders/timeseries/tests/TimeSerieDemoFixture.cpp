/*
 * Sets up the demo installation that the time series tests run against. Migrations gathers the
 * schema parts, RegisterFacades adds the operations under test, and SetUp fills in the demo data
 * before it looks up the generated ids by name. The ids and the session ticket stay in members
 * that the derived tests read, so the inserts must come before the lookups.
 */
#include "TimeSerieDemoFixture.h"

#include "AddressSchema.h"
#include "CaseBookMemoDemoData.h"
#include "CaseBookMemoSchema.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DemoData.h"
#include "FoundationDemoData.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GrowthDemoData.h"
#include "GrowthRows.h"
#include "LabDemoData.h"
#include "LabSchema.h"
#include "MeasurementDemoData.h"
#include "MeasurementRows.h"
#include "DataRowMsgOut.h"
#include "PatientSchema.h"
#include "PrescriptionSchema.h"
#include "ReportDemoData.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TimeSerieDemoData.h"
#include "TimeSerieFacadeOperations.h"
#include "TimeSerieSchema.h"

namespace qor::test {

QList<Migration> TimeSerieDemoTest::Migrations() const
{
    // TimeSerieSharedRowsMigrationTest takes this same list and removes one entry, so a migration
    // added here also runs there.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           CaseBookMemoMigrations() + OutboxMigrations() + ReportMigrations() + AddressMigrations() + PrescriptionMigrations() +
           LabMigrations() + MeasurementEngine().TableMigrations() + MeasurementMigrations() + GrowthEngine().TableMigrations() +
           GrowthMigrations() + TimeSerieMigrations();
}

void TimeSerieDemoTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterTimeSerieFacade(dispatcher);
    RegisterFrameSetFacade(dispatcher);
}

void TimeSerieDemoTest::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    // A skip in the base SetUp leaves that function alone; without this check the inserts below
    // would still run.
    if (IsSkipped())
        return;
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    AddCaseBookMemoDemoData(Db());
    AddReportDemoData(Db());
    AddLabDemoData(Db());
    AddMeasurementDemoData(Db());
    AddGrowthDemoData(Db());
    // The count is kept so that TheDemoTemplatesAreAddedOnce can compare this first run with a
    // second one.
    m_demoRowsAdded = AddTimeSerieDemoData(Db());
    m_annaId = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
    m_unitId = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
    // The session is opened for the user and unit found just above, so both lookups must come
    // first.
    m_annaTicket = OpenSession(m_annaId, m_unitId);
    m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    m_patientId = IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'");
    m_vitalSigns = IdOf("SELECT group_id FROM ts_groups WHERE name = 'Vital signs'");
}

int TimeSerieDemoTest::IdOf(const char* select)
{
    // fromUtf8 keeps the "å" of the unit name intact. A null result turns into 0 instead of
    // failing here.
    return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt();
}

} // namespace qor::test
