#include "Clock.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "DiagnoseDemoData.h"
#include "DiagnoseServer.h"
#include "Dispatcher.h"
#include "DocumentClinicalValues.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "MeasurementDemoData.h"
#include "MeasurementServer.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentClinicalFacade;

// The demo installation as a new user meets it: "anna" at Norrby writes a referral for the first
// living demo patient of "Primary care".
class DocumentClinicalDemoTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() +
               DataRowHeadMigrations() + test::DiagnoseTables() + test::MeasurementTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        test::RegisterDiagnoses(dispatcher);
        test::RegisterMeasurements(dispatcher);
        RegisterDocumentClinicalFacade(dispatcher);
    }
    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddDiagnoseDemoData(Db());
        AddMeasurementDemoData(Db());
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"),
                                                      IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))};
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
        m_patient = IdOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE");
    }

    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_primaryCare = 0;
    int m_patient = 0;
};

TEST_P(DocumentClinicalDemoTest, TheFirstPatientHasDiagnosesOfBothModesAndRecentMeasures)
{
    for (const int mode : {kContactDiagnoses, kChronicDiagnoses}) {
        auto [diagnoses, codes] = FacadeProxy::Call(m_session, GetPatientDiagnoses, m_patient, m_primaryCare, 100, mode);
        EXPECT_GT(diagnoses->RecordCount(), 0) << "mode " << mode;
    }
    const QDateTime from = Now().addDays(-30);
    for (const Measure measure : {Measure::Length, Measure::Weight, Measure::Creatinine}) {
        const FacadeDataSet latest =
            FacadeProxy::Call(m_session, GetLatestPatientValue, m_patient, m_primaryCare, from, int(measure));
        ASSERT_EQ(latest->RecordCount(), 1) << "measure " << int(measure);
        latest->First();
        EXPECT_GT(latest->FieldByName(Fields::kValue).AsString().toDouble(), 0) << "measure " << int(measure);
        EXPECT_GE(latest->FieldByName(Fields::kItemDate).AsDateTime(), from) << "measure " << int(measure);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DocumentClinicalDemoTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
