/*
 * Fills a fresh database with the demo data and reads it back, partly through the facade as the
 * demo user and partly from the table. The tests check that the boy's curve is plausible, that his
 * parents' record is there and that the two adult patients have no child measures. SetUp depends
 * on its order: the growth data look up a casebook and a patient that must already exist, and the
 * ids kept for the tests are found by name afterwards.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "GrowthDemoData.h"
#include "GrowthFacade.h"
#include "GrowthRows.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GrowthFacade;
using namespace GrowthFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens Björn's child health casebook.
class GrowthDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The growth tables come last; growth_parents refers to patients, so PatientMigrations has
        // to run before GrowthMigrations.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               GrowthEngine().TableMigrations() + GrowthMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // Two registrations: the engine's own operations on the growth rows, then those for the
        // parents' data and the day's entries.
        GrowthEngine().Register(dispatcher);
        RegisterGrowthFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // Without the "Child health" casebook or the patient this returns without writing, and the
        // tests would find no rows.
        AddGrowthDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        m_childHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
        m_bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    }

    // A select that finds nothing gives 0, so a misspelt name shows up only later, in the test
    // that uses the id.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_childHealth = 0;
    int m_bjorn = 0;
};

TEST_P(GrowthDemoDataTest, BjornGrowsFromHisBirthMeasurementThroughTheChecksTo2026)
{
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, m_bjorn, m_childHealth);
    // Stops here if rows are missing; the loop below would otherwise pass without checking
    // anything.
    ASSERT_GT(rows->RecordCount(), 10);
    QList<QDateTime> dates;
    double lastHeight = 0;
    double lastWeight = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QDateTime date = rows->FieldByName(QStringLiteral("DataDate")).AsDateTime();
        const double height = rows->FieldByName(kHeight).AsCurrency();
        const double weight = rows->FieldByName(kWeight).AsCurrency();
        // Compares with the row before, so it also requires the rows to come oldest first. Equal
        // heights are allowed.
        EXPECT_GE(height, lastHeight) << date.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
        // Only the first week loses weight.
        if (!dates.isEmpty() && dates.last() > QDateTime(QDate(2015, 9, 8), QTime())) {
            // First reached for 29 September 2015, with 4250 g against 3480 g three weeks earlier.
            // The fall from 3560 g to 3480 g after birth is left out by the condition.
            EXPECT_GT(weight, lastWeight) << date.toString(Qt::ISODate).toStdString();
        }
        // Height is in centimetres and weight in kilograms: at birth 3.56 / 0.51 / 0.51 = 13.7, at
        // the last check 39.8 / 1.46 / 1.46 = 18.7.
        const double bmi = weight / (height / 100) / (height / 100);
        EXPECT_TRUE(bmi > 11 && bmi < 20) << "a plausible BMI for a slim boy, " << bmi;
        dates << date;
        lastHeight = height;
        lastWeight = weight;
    }
    std::sort(dates.begin(), dates.end());
    EXPECT_EQ(dates.first().date(), QDate(2015, 9, 1)) << "measured at birth";
    EXPECT_EQ(dates.last().date().year(), 2026);

    // The table now has rows, so this call must return before its first insert; another parents'
    // record for the same patient would break the primary key.
    AddGrowthDemoData(Db());
    EXPECT_EQ(FacadeProxy::Call(m_session, kRows.GetDataRows, m_bjorn, m_childHealth)->RecordCount(), rows->RecordCount())
        << "a second run adds nothing";
}

TEST_P(GrowthDemoDataTest, BjornsParentsDataAreRecorded)
{
    const FacadeDataSet parents = FacadeProxy::Call(m_session, GetParentData, m_bjorn);
    ASSERT_EQ(parents->RecordCount(), 1);
    parents->First();
    EXPECT_EQ(parents->FieldByName(kGAWeeks).AsInteger(), 39);
    // 182.0 cm against 166.0 cm; compared with each other, so the demo measures can change without
    // changing the test.
    EXPECT_GT(parents->FieldByName(kFatherHeight).AsCurrency(), parents->FieldByName(kMotherHeight).AsCurrency());
    EXPECT_GT(parents->FieldByName(kMotherWeight).AsCurrency(), 40.0);
}

TEST_P(GrowthDemoDataTest, TheDanishAndTheLatvianPatientHaveAnAdultsHeightAndWeightOnly)
{
    const DataRowTable table(GrowthEngine().Module());
    for (const DemoEdition edition : {DemoEdition::Danish, DemoEdition::Latvian}) {
        // One empty text, not an empty list: the patient has a single row, and the field in it
        // holds nothing.
        EXPECT_EQ(test::EditionDemoTexts(Db(), table, edition, kHeadCirc), QStringList{""});
        EXPECT_EQ(test::EditionDemoTexts(Db(), table, edition, kBack), QStringList{""});
    }
    const QStringList heights = test::EditionDemoTexts(Db(), table, DemoEdition::Danish, kHeight);
    ASSERT_EQ(heights.size(), 1);
    // The stored number is raw: 1830 mm * 10000 / 10 = 1830000 ten-thousandths of a centimetre.
    EXPECT_EQ(heights[0].toLongLong(), 1830 * 1000) << "183.0 cm at the currency scale";
    // The comment is the last of the thirteen values, so finding it here also shows that the empty
    // ones before it are the right number.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, kComment),
              QStringList{"Svars un augums profilaktiskajā pārbaudē."});
}

INSTANTIATE_TEST_SUITE_P(Backends, GrowthDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
