/*
 * Checks through the facade proxy that the demo data gives the chosen patient diagnoses in both
 * modes and a recent value for three measures. The demo server fixture supplies the session, the
 * patient and the casebook type, and the test runs once per database backend.
 */
#include "ClinicalServer.h"
#include "Clock.h"
#include "DataSetField.h"
#include "DocumentClinicalFacade.h"
#include "FacadeProxy.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentClinicalFacade;

using DocumentClinicalDemoTest = test::ClinicalDemoServer;

TEST_P(DocumentClinicalDemoTest, TheFirstPatientHasDiagnosesOfBothModesAndRecentMeasures)
{
    for (const int mode : {kContactDiagnoses, kChronicDiagnoses}) {
        auto [diagnoses, codes] = FacadeProxy::Call(Session(), GetPatientDiagnoses, m_patient, m_primaryCare, 100, mode);
        EXPECT_GT(diagnoses->RecordCount(), 0) << "mode " << mode;
    }
    // The window moves with the clock, so demo values with fixed dates would fall out of it in
    // time.
    const QDateTime from = Now().addDays(-30);
    for (const Measure measure : {Measure::Length, Measure::Weight, Measure::Creatinine}) {
        const FacadeDataSet latest = FacadeProxy::Call(Session(), GetLatestPatientValue, m_patient, m_primaryCare, from,
                                                       int(measure));
        // Reading a field needs a row, so a wrong count ends the test here.
        ASSERT_EQ(latest->RecordCount(), 1) << "measure " << int(measure);
        latest->First();
        EXPECT_GT(latest->FieldByName(Fields::kValue).AsString().toDouble(), 0) << "measure " << int(measure);
        EXPECT_GE(latest->FieldByName(Fields::kItemDate).AsDateTime(), from) << "measure " << int(measure);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DocumentClinicalDemoTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
