/*
 * Fills a database with demo data on each backend and checks the nutrition rows it leaves. SetUp
 * runs the demo steps and opens a session for anna at Norrby. One test then reads the child's
 * periods through the facade and repeats the fill, and the other looks at the two edition
 * patients' rows directly in the table.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "NutritionFacade.h"
#include "Nutritions.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NutritionFacade;

class NutritionDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               NutritionEngine().TableMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { NutritionEngine().Register(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // demo steps would still run for a skipped backend.
        if (IsSkipped())
            return;
        // The order matters: AddNutritionDemoData adds nothing when it can't find its casebook or
        // child, so it has to come last.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddNutritionDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
    }

    // A query without a hit gives 0, since a null value converts to 0, so a misspelt name shows up
    // later as an unknown id and not as an error here. The text is read as UTF-8 because the unit
    // name holds an å.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
};

TEST_P(NutritionDemoDataTest, BjornsPeriodsFollowEachOtherFromBirthAndEndBeforeTheyWereEntered)
{
    const int bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    const int childHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, bjorn, childHealth);
    ASSERT_GE(rows->RecordCount(), 3);
    // The loop compares each row with the one before it, which only makes sense in order of start
    // date.
    rows->SetSort(QStringLiteral("FromDate ASC"));
    rows->First();
    EXPECT_EQ(rows->FieldByName(Fields::kFromDate).AsDateTime().date(), QDate(2015, 9, 1)) << "the first from birth";
    EXPECT_TRUE(rows->FieldByName(Fields::kBreastMilk).AsBoolean());
    // Stays null until the first row has passed, so the check for gaps begins with the second row.
    QDate previousEnd;
    int unsignedRows = 0;
    for (; !rows->Eof(); rows->Next()) {
        const QDate from = rows->FieldByName(Fields::kFromDate).AsDateTime().date();
        const QDate to = rows->FieldByName(Fields::kToDate).AsDateTime().date();
        EXPECT_LE(from, to);
        // Strictly earlier: the first period ends on 2015-10-31 and is entered on 2015-11-03.
        EXPECT_LT(to, rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date());
        if (previousEnd.isValid()) {
            // Both ends of a period are inclusive, so an end on 2015-10-31 asks for a start on
            // 2015-11-01; a gap and an overlap both fail.
            EXPECT_EQ(from, previousEnd.addDays(1));
        }
        previousEnd = to;
        unsignedRows += rows->FieldByName(QStringLiteral("SignedBy")).IsNull() ? 1 : 0;
    }
    EXPECT_EQ(unsignedRows, 1) << "the newest period waits for signing";

    AddNutritionDemoData(Db());
    // The recordset was fetched before the second run, so its count is the old one: five periods
    // of the child and two edition rows make 7.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM nutrition_rows")).ExecScalar().toInt(), rows->RecordCount() + 2)
        << "a second run adds nothing to Björn's and one each of the Danish and the Latvian patient";
}

TEST_P(NutritionDemoDataTest, TheDanishAndTheLatvianPatientHaveAnAdultDietInTheirOwnCasebook)
{
    const DataRowTable table(NutritionEngine().Module());
    for (const DemoEdition edition : {DemoEdition::Danish, DemoEdition::Latvian}) {
        // Flags come back as text here. Comparing with a list of one also fails when a patient has
        // no row or more than one.
        EXPECT_EQ(test::EditionDemoTexts(Db(), table, edition, Fields::kNormalDiet), QStringList{"true"});
        EXPECT_EQ(test::EditionDemoTexts(Db(), table, edition, Fields::kBreastMilk), QStringList{"false"});
    }
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kOtherText), QStringList{"Magnijs"});
}

// TEST_P cases run only through an instantiation; this one repeats each of them for the backends
// in AllBackends.
INSTANTIATE_TEST_SUITE_P(Backends, NutritionDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
