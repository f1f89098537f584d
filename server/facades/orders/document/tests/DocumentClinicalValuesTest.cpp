/*
 * Tests the documents' reads of diagnoses and of the latest measured value against rows that each
 * test saves itself. The helpers store diagnoses and measurements through their own facades as the
 * Norrby user, and the tests then read them back through the document facade. Two patients share
 * the casebook type, which shows that a read keeps to its patient. The last test turns to the
 * refusals, using a second unit with fewer rights.
 */
#include "ClinicalServer.h"
#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "DocumentClinicalFacade.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "MeasurementServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentClinicalFacade;
using test::ColumnTexts;
using test::FacadeErrorCodeOf;
using test::TestItem;

// Norrby signs in "Primary care" and reads "School health"; Söderby only reads "Primary care".
class DocumentClinicalValuesTest : public test::CasebookWorld<test::ClinicalServer> {
protected:
    // Level 3 lets Norrby save, while level 1 only lets a unit read. Söderby gets no level for the
    // school type, and the refusal test depends on that.
    DocumentClinicalValuesTest() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // Saves one diagnosis as the Norrby user. The name is made from the code, so "R05" is stored
    // as "R05 name", and the time is set to 9:00, which the date check below expects.
    void SaveDiagnosis(int patientId, const QString& code, bool chronic, const QDate& date, const QStringList& complements = {})
    {
        test::SaveNewDiagnose(Anna(), {.patientId = patientId,
                                       .journalTypeId = m_primary,
                                       .code = code,
                                       .name = code + QStringLiteral(" name"),
                                       .chronic = chronic,
                                       .complements = complements,
                                       .dataDate = QDateTime(date, QTime(9, 0))});
    }

    // A measured term offered as a measurement item.
    int ItemTerm(const QString& name)
    {
        // A term alone is not enough: it is also entered as an item term before a measurement uses
        // it. The returned id goes into the items of the measurement.
        const int id = test::AddTestTerm(Db(), name, QStringLiteral("N")).id;
        test::AddTestItemTerms(Db(), {id});
        return id;
    }

    // Stores one measurement with all the given items. Each item carries its own date, so one call
    // can hold values from different days.
    void AddMeasurement(int patientId, const QList<TestItem>& items)
    {
        MeasurementFacade::MeasurementSet set = test::NewTestMeasurement(Anna(), patientId, m_primary, QStringLiteral("Check-up"),
                                                                         items);
        test::SaveTestMeasurement(Anna(), set);
    }

    PatientDiagnoses Diagnoses(int patientId, int maxRows, int mode)
    {
        return FacadeProxy::Call(Anna(), GetPatientDiagnoses, patientId, m_primary, maxRows, mode);
    }

    // The tests add no patient rows for these ids; they only keep the rows of two patients apart.
    static constexpr int kPatient = 4711;
    static constexpr int kOtherPatient = 4712;
};

TEST_P(DocumentClinicalValuesTest, EachModeGivesThePatientsOwnDiagnosesNewestFirstWithTheirCodes)
{
    // The older contact diagnosis is saved first, so the expected order R05, J06 cannot come from
    // the order of saving.
    SaveDiagnosis(kPatient, QStringLiteral("J06"), false, QDate(2024, 1, 10), {QStringLiteral("Fever")});
    SaveDiagnosis(kPatient, QStringLiteral("R05"), false, QDate(2024, 2, 10));
    SaveDiagnosis(kPatient, QStringLiteral("E11"), true, QDate(2020, 5, 1),
                  {QStringLiteral("Retinopathy"), QStringLiteral("Neuropathy")});
    SaveDiagnosis(kOtherPatient, QStringLiteral("I10"), true, QDate(2021, 3, 1));

    auto [contact, contactCodes] = Diagnoses(kPatient, 100, kContactDiagnoses);
    EXPECT_EQ(ColumnTexts(*contact, Fields::kCode), QStringList({"R05", "J06"}));
    EXPECT_EQ(ColumnTexts(*contact, Fields::kName), QStringList({"R05 name", "J06 name"}));
    // The last row is the oldest, J06 of 10 January. Its DataRowID is kept to show that the code
    // "Fever" points back to that diagnosis and not to R05.
    contact->Last();
    EXPECT_EQ(contact->FieldByName(Fields::kDataDate).AsDateTime(), QDateTime(QDate(2024, 1, 10), QTime(9, 0)));
    const QString fever = contact->FieldByName(Fields::kDataRowID).AsString();
    EXPECT_EQ(ColumnTexts(*contactCodes, Fields::kName), QStringList{"Fever"});
    EXPECT_EQ(ColumnTexts(*contactCodes, Fields::kDataRowID), QStringList{fever});

    auto [chronic, chronicCodes] = Diagnoses(kPatient, 100, kChronicDiagnoses);
    EXPECT_EQ(ColumnTexts(*chronic, Fields::kCode), QStringList{"E11"});
    // The codes come back in the order they were given, which here is not alphabetical.
    EXPECT_EQ(ColumnTexts(*chronicCodes, Fields::kName), QStringList({"Retinopathy", "Neuropathy"}));
    EXPECT_EQ(chronicCodes->FieldDefs().size(), DiagnosisCodeFields().size());

    auto [other, otherCodes] = Diagnoses(kOtherPatient, 100, kChronicDiagnoses);
    EXPECT_EQ(ColumnTexts(*other, Fields::kCode), QStringList{"I10"});
    // The other patient has a chronic diagnosis only, so the contact mode must give an empty set.
    EXPECT_EQ(std::get<0>(Diagnoses(kOtherPatient, 100, kContactDiagnoses))->RecordCount(), 0);

    // With room for one row only R05 is left, and it has no complements. "Fever" belongs to J06,
    // which was cut off, so the code set must be empty too.
    auto [newest, newestCodes] = Diagnoses(kPatient, 1, kContactDiagnoses);
    EXPECT_EQ(ColumnTexts(*newest, Fields::kCode), QStringList{"R05"});
    EXPECT_EQ(newestCodes->RecordCount(), 0) << "no codes of rows left out";
}

TEST_P(DocumentClinicalValuesTest, TheLatestValueIsTheNewestOfItsMeasureSinceTheDate)
{
    const int length = ItemTerm(kLengthTerm);
    const int weight = ItemTerm(kWeightTerm);
    const int creatinine = ItemTerm(kCreatinineTerm);
    // The window opens at midnight on 1 March 2024. The first length, 170, is dated three days
    // earlier, on 27 February, and so lies outside it.
    const QDateTime from(QDate(2024, 3, 1), QTime(0, 0));
    const auto on = [](int day) { return QDateTime(QDate(2024, 3, day), QTime(8, 30)); };
    AddMeasurement(kPatient, {{length, kLengthTerm, QStringLiteral("170"), {}, from.addDays(-3)},
                              {weight, kWeightTerm, QStringLiteral("71.5"), {}, on(2)}});
    AddMeasurement(kPatient, {{length, kLengthTerm, QStringLiteral("172"), {}, on(5)},
                              {creatinine, kCreatinineTerm, QStringLiteral("84"), {}, on(4)}});
    AddMeasurement(kPatient, {{weight, kWeightTerm, QStringLiteral("70"), {}, on(9)}});
    AddMeasurement(kOtherPatient, {{length, kLengthTerm, QStringLiteral("190"), {}, on(20)}});

    struct Case {
        int patient;
        Measure measure;
        QDateTime from;
        QStringList values;
        QDateTime itemDate;
    };
    // Moving the start back ten days, to 20 February, lets the old length 170 in, yet 172 of 5
    // March still wins as the newest. Weight from 10 March gives nothing, because the last weight
    // is from 9 March. The other patient's 190 must show up for that patient only.
    const Case cases[] = {
        {kPatient, Measure::Length, from, {"172"}, on(5)},    {kPatient, Measure::Length, from.addDays(-10), {"172"}, on(5)},
        {kPatient, Measure::Weight, from, {"70"}, on(9)},     {kPatient, Measure::Weight, on(10), {}, {}},
        {kPatient, Measure::Creatinine, from, {"84"}, on(4)}, {kOtherPatient, Measure::Length, from, {"190"}, on(20)},
        {kOtherPatient, Measure::Creatinine, from, {}, {}},
    };
    for (const Case& test : cases) {
        const FacadeDataSet latest = FacadeProxy::Call(Anna(), GetLatestPatientValue, test.patient, m_primary, test.from,
                                                       int(test.measure));
        const QString label = QStringLiteral("patient %1, measure %2, from %3")
                                  .arg(test.patient)
                                  .arg(int(test.measure))
                                  .arg(test.from.toString(Qt::ISODate));
        EXPECT_EQ(ColumnTexts(*latest, Fields::kValue), test.values) << label.toStdString();
        // An empty result has no date to compare; the check above has already judged the number of
        // rows.
        if (latest->RecordCount() == 1) {
            latest->First();
            EXPECT_EQ(latest->FieldByName(Fields::kItemDate).AsDateTime(), test.itemDate) << label.toStdString();
        }
    }
}

// No item term is created here, so the measure has no term to look for. The answer is then an
// empty set and not an error.
TEST_P(DocumentClinicalValuesTest, AServerWithoutTheMeasuresTermGivesNoValue)
{
    const FacadeDataSet latest = FacadeProxy::Call(Anna(), GetLatestPatientValue, kPatient, m_primary, QDateTime(),
                                                   int(Measure::Creatinine));
    EXPECT_EQ(latest->RecordCount(), 0);
}

TEST_P(DocumentClinicalValuesTest, ReadsOutsideTheCallersRightsAndUnknownArgumentsAreRefused)
{
    // Gives the last check of this test a row to find.
    SaveDiagnosis(kPatient, QStringLiteral("J06"), false, QDate(2024, 1, 10));
    const QDateTime from(QDate(2024, 1, 1), QTime(0, 0));
    struct Case {
        const char* what;
        std::function<void()> call;
        int code;
    };
    // Each call has one thing wrong and otherwise plain arguments, so its code can be tied to that
    // one cause. Diagnosis mode 1 and measure 4 stand for values outside the accepted ones.
    const Case cases[] = {
        {"diagnoses of a type the unit may not read",
         [&] { FacadeProxy::Call(Bo(), GetPatientDiagnoses, kPatient, m_school, 100, kContactDiagnoses); }, kNoReadAccessCode},
        {"a value of a type the unit may not read",
         [&] { FacadeProxy::Call(Bo(), GetLatestPatientValue, kPatient, m_school, from, int(Measure::Weight)); },
         kNoReadAccessCode},
        {"another diagnosis mode", [&] { FacadeProxy::Call(Anna(), GetPatientDiagnoses, kPatient, m_primary, 100, 1); },
         kDiagnosisModeRefusedCode},
        {"a negative row count",
         [&] { FacadeProxy::Call(Anna(), GetPatientDiagnoses, kPatient, m_primary, -1, kContactDiagnoses); },
         kNegativeMaxRowsCode},
        {"another measure", [&] { FacadeProxy::Call(Anna(), GetLatestPatientValue, kPatient, m_primary, from, 4); },
         kMeasureRefusedCode},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FacadeErrorCodeOf(test.call), test.code) << test.what;
    // The same unit that was refused above reads this type, so the refusals came from the casebook
    // type and not from the session.
    auto [readable, codes] = FacadeProxy::Call(Bo(), GetPatientDiagnoses, kPatient, m_primary, 100, kContactDiagnoses);
    EXPECT_EQ(ColumnTexts(*readable, Fields::kCode), QStringList{"J06"}) << "the unit reads the type it has access to";
}

INSTANTIATE_TEST_SUITE_P(Backends, DocumentClinicalValuesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
