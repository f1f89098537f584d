/*
 * Fills an installation with the demo data and reads the measurements back through the facade, as
 * a client would. The fixture sets up the base data before the measurements and looks up ids by
 * name, since they depend on the order of insertion. The tests pin exact counts and values, so a
 * change to the demo data shows up here.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetTexts.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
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

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens the first demo casebook.
class MeasurementDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The measurement tables come last, after the core, term and patient tables and the heads
        // of the data rows.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               test::MeasurementTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { test::RegisterMeasurements(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop too
        // before it uses the database.
        if (IsSkipped())
            return;
        // The order matters: the measurements are added for demo casebooks that are already there,
        // so run before the foundation data they would find none.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        m_added = AddMeasurementDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        // The session is opened for one user at one unit; the rights in the calls below follow
        // from that pair.
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
        m_patient = IdOf("SELECT MIN(patient_id) FROM patients");
    }

    // Unit names such as "Norrby"'s contain letters outside ASCII, so the text is read as UTF-8. A
    // query with no usable number gives 0, which then shows as a failed expectation further on.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_added = 0;
    int m_primaryCare = 0;
    int m_patient = 0;
};

TEST_P(MeasurementDemoDataTest, TheFirstCasebookHasMonthsOfMeasurementsFromTheTemplates)
{
    EXPECT_GT(m_added, 0);
    // The installation was filled in SetUp, so this is the second run; a count above 0 would mean
    // doubled terms, templates or measurements.
    EXPECT_EQ(AddMeasurementDemoData(Db()), 0) << "a second run adds nothing";

    const FacadeDataSet templates = FacadeProxy::Call(m_session, GetMeasurementTemplates, m_primaryCare);
    ASSERT_EQ(templates->RecordCount(), 2);
    templates->First();
    const FacadeDataSet items = FacadeProxy::Call(m_session, GetTemplateItems,
                                                  templates->FieldByName(kMeasurementTemplateID).AsInteger());
    // The template's name is printed on failure because the check covers whichever of the two is
    // listed first.
    EXPECT_EQ(items->RecordCount(), 3) << templates->FieldByName(kName).AsString().toStdString();

    const FacadeDataSet list = FacadeProxy::Call(m_session, GetMeasurementList, m_patient, m_primaryCare);
    EXPECT_EQ(list->RecordCount(), 11);
    const int pulse = IdOf("SELECT term_id FROM terms WHERE term_name = 'Pulse'");
    // Two invalid dates leave the window open at both ends, so the whole line comes back.
    const FacadeDataSet series = FacadeProxy::Call(m_session, GetItemSeries, m_patient, m_primaryCare, QDateTime(), QDateTime(),
                                                   QList<int>{pulse});
    // Six points out of eleven measurements: the others hold no pulse value.
    ASSERT_EQ(series->RecordCount(), 6) << "a line of six months";
    series->First();
    const QDateTime first = series->FieldByName(kItemDate).AsDateTime();
    series->Last();
    // The series runs oldest first, so the distance is positive. Six points a month apart leave
    // five gaps, some 150 days, and the bound of 120 allows for shorter steps.
    EXPECT_GT(first.daysTo(series->FieldByName(kItemDate).AsDateTime()), 120);

    list->First();
    // The first of the list is the newest measurement; the demo data must have signed it and given
    // it items.
    auto [measurement, measured, values] = FacadeProxy::Call(m_session, GetMeasurement,
                                                             list->FieldByName(kDataRowID).AsInteger());
    EXPECT_FALSE(measurement->FieldByName("SignedBy").IsNull());
    EXPECT_GT(measured->RecordCount(), 0);
}

// Repeats the check for another unit, user and casebook type, so the demo data is not tested
// through one set of rights alone.
TEST_P(MeasurementDemoDataTest, MadsSeesSorensBloodPressureLineInTheDanishCasebook)
{
    const int oesterby = IdOf("SELECT unit_id FROM units WHERE name = 'Lægehuset Østerby'");
    const FacadeSession madss{kEmbeddedServerName,
                              OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'mads'"), oesterby), oesterby};
    const int soren = IdOf("SELECT patient_id FROM patients WHERE code_number = '0503721961'");
    const int danish = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Almen praksis'");
    // Four measurements give three pressure points below, so at least one of them has no pressure
    // value.
    EXPECT_EQ(FacadeProxy::Call(madss, GetMeasurementList, soren, danish)->RecordCount(), 4);
    const int pressure = IdOf("SELECT term_id FROM terms WHERE term_name = 'Blood pressure'");
    const FacadeDataSet series = FacadeProxy::Call(madss, GetItemSeries, soren, danish, QDateTime(), QDateTime(),
                                                   QList<int>{pressure});
    // Both figures of a pressure are one text in a single item; comparing the whole list checks
    // the order along with the values.
    EXPECT_EQ(test::ColumnTexts(*series, kTermValue), QStringList({"148/94", "141/90", "134/84"})) << "oldest first";
}

// Runs each test once per backend and names it after that backend; the TEST_P bodies do not run
// without this.
INSTANTIATE_TEST_SUITE_P(Backends, MeasurementDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
