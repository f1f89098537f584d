/*
 * Fills an empty database with the demo installation and reads it back through the lab facade,
 * signed in as one demo user. The fixture seeds the data in steps and then looks up the ids that
 * the tests use, so the lookups depend on the seeding before them. The tests follow check-ups from
 * order to result to lines, read the unit's tracking lists and catalogues, and compare the Danish
 * and Latvian patients directly in the tables. Dates are checked relative to the current day.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "LabDemoData.h"
#include "LabFacade.h"
#include "LabFacadeOperations.h"
#include "LabRows.h"
#include "LabSchema.h"
#include "PatientSchema.h"
#include "PrescriptionSchema.h"
#include "ReportDemoData.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// Walks the whole set and leaves the cursor past the last row, so a caller that reads single
// fields afterwards has to position it again, as the tests do with First() or Last().
QStringList Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

// The demo installation as a new user meets it: "anna" at Norrby opens Märta Öberg's casebook.
class LabDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + ReportMigrations() + AddressMigrations() + PrescriptionMigrations() + LabMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterLabFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp ends just that function. Without this return the seeding below
        // would go on for a backend that was skipped.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddReportDemoData(Db());
        // The return value is kept because the idempotence test needs the count of the first run.
        m_added = AddLabDemoData(Db());
        // The lookups come after the seeding because they search for rows by names that the demo
        // data inserts.
        m_norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), m_norrby)};
        // Takes the lowest patient id for Märta, so the tests rely on her being the first patient
        // the demo data adds.
        m_marta = IdOf("SELECT MIN(patient_id) FROM patients");
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    }

    // The statement is read as UTF-8, so the å in 'Vårdcentralen Norrby' matches the stored name.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    int m_added = 0;
    int m_norrby = 0;
    int m_marta = 0;
    int m_primaryCare = 0;
    FacadeSession m_session;
};

TEST_P(LabDemoDataTest, MartaHasAnsweredCheckUpsOverTwoYearsAndOneOrderWaiting)
{
    const FacadeDataSet orders = FacadeProxy::Call(m_session, lab::GetOrders, m_marta, m_primaryCare);
    orders->SetSort(QStringLiteral("DataDate DESC"));
    // Newest first, the order still waiting has no result and each of the nine before it has one:
    // "0" followed by nine times "1", ten orders in all.
    QStringList expectedCounts{"0"};
    for (int i = 0; i < 9; ++i)
        expectedCounts << "1";
    EXPECT_EQ(Column(*orders, kResultCount), expectedCounts);
    QStringList hba1c;
    QStringList pathological;
    QDateTime previous;
    // Calling Next() right after First() steps over the waiting order, so the body meets answered
    // orders. Column() must not be used on orders inside the loop, since it would move this cursor
    // to the end.
    for (orders->First(), orders->Next(); !orders->Eof(); orders->Next()) {
        const int answered = orders->FieldByName(kDataRowID).AsInteger();
        const FacadeDataSet results = FacadeProxy::Call(m_session, lab::GetOrderResults, answered);
        // Fatal on purpose of the next call, which reads the id from this single row.
        ASSERT_EQ(results->RecordCount(), 1);
        auto [result, groups, lines, address, medication,
              copyTo] = FacadeProxy::Call(m_session, lab::GetResult, results->FieldByName(kDataRowID).AsInteger());
        EXPECT_EQ(Column(*groups, kSpecimen), QStringList({"Blod", "Plasma"}));
        EXPECT_EQ(Column(*lines, kAnalysis), QStringList({"B-Hemoglobin", "B-HbA1c", "P-Glukos"}));
        EXPECT_EQ(Column(*address, kName), QStringList({"Klinisk kemi Norrby"}));
        result->First();
        const QDateTime answeredAt = result->FieldByName(QStringLiteral("DataDate")).AsDateTime();
        EXPECT_GT(answeredAt, orders->FieldByName(QStringLiteral("DataDate")).AsDateTime()) << "the result follows its order";
        if (previous.isValid()) {
            // The loop runs backwards in time, so daysTo() is negative: a check-up 91 days before
            // the previous one gives -91 and passes, while 120 days gives -120 and fails.
            EXPECT_GE(previous.daysTo(answeredAt), -100) << "about three months between check-ups";
        }
        previous = answeredAt;
        // Index 1 is B-HbA1c, by the order of analyses expected above. The flags of all three
        // lines are joined in that same order, so "False/True/True" means normal haemoglobin with
        // raised flags on HbA1c and glucose.
        hba1c << Column(*lines, kResult)[1];
        pathological << Column(*lines, kPathological).join(u'/');
    }
    EXPECT_EQ(hba1c, QStringList({"58", "50", "44", "41", "47", "52", "57", "61", "64"})) << "newest first";
    EXPECT_EQ(pathological.first(), QStringLiteral("False/True/True"));
    EXPECT_TRUE(pathological.contains(QStringLiteral("False/False/False"))) << "one check-up within every range";
    EXPECT_TRUE(pathological.contains(QStringLiteral("True/True/True"))) << "low haemoglobin once";
    // After the loop previous holds the date of the oldest result, the last one visited.
    EXPECT_GE(previous.daysTo(QDateTime::currentDateTime()), 700) << "the oldest check-up two years back";
}

TEST_P(LabDemoDataTest, TheUnitsTrackingListsHaveOpenOrdersAndAResultToSign)
{
    const FacadeDataSet orders = FacadeProxy::Call(m_session, lab::GetOrdersToTrack, m_norrby, QStringLiteral(",CO,ACO,X,"));
    // Sorted oldest first, so the three expected statuses also state the order in time, and Last()
    // below lands on the order whose sampling lies more than six days ahead.
    orders->SetSort(QStringLiteral("DataDate ASC"));
    EXPECT_EQ(Column(*orders, kResultStatus), QStringList({"", "PA", ""})) << "waiting, partly answered, to be sampled";
    orders->Last();
    EXPECT_GT(orders->FieldByName(kRequestedSampleTime).AsDateTime(), QDateTime::currentDateTime().addDays(6));
    // The oldest tracked order belongs to another patient than Märta.
    EXPECT_NE(Column(*orders, kPatientID).first(), QString::number(m_marta));

    const QDate today = QDate::currentDate();
    const FacadeDataSet results = FacadeProxy::Call(m_session, lab::GetResultsToTrack, m_norrby, today.addDays(-7), today);
    // One row with an empty signer: the single result of the past week is still unsigned, and the
    // next check shows it is flagged as pathological.
    EXPECT_EQ(Column(*results, QStringLiteral("SignedBy")), QStringList({""}));
    EXPECT_EQ(Column(*results, kPathologicalResult), QStringList({"True"}));
    const FacadeDataSet day = FacadeProxy::Call(m_session, lab::GetResultsOfDay, m_norrby, today);
    EXPECT_EQ(day->RecordCount(), 1);
}

TEST_P(LabDemoDataTest, LaboratoriesOfferTheirCataloguesAndASecondRunAddsNothing)
{
    const FacadeDataSet labs = FacadeProxy::Call(m_session, lab::GetLabs, m_norrby);
    EXPECT_EQ(Column(*labs, kSendEnabled), QStringList({"True", "False", "True"}));
    labs->First();
    const FacadeDataSet catalogs = FacadeProxy::Call(m_session, lab::GetLabCatalogs, labs->FieldByName(kAddressID).AsInteger());
    ASSERT_EQ(catalogs->RecordCount(), 1);
    // The catalogue comes back as a tuple of data sets; position 0 holds the analyses.
    auto catalog = FacadeProxy::Call(m_session, lab::GetCatalog, catalogs->FieldByName(kCatID).AsInteger());
    EXPECT_EQ(std::get<0>(catalog)->RecordCount(), 5);
    EXPECT_FALSE(std::get<5>(catalog)->IsEmpty());
    // Checked before the second run, because a zero from that run proves nothing unless the first
    // run did add rows.
    EXPECT_GT(m_added, 0);
    EXPECT_EQ(AddLabDemoData(Db()), 0);
}

TEST_P(LabDemoDataTest, TheDanishAndTheLatvianPatientHaveAnAnsweredCheckUpInTheirOwnCasebook)
{
    EXPECT_EQ(test::EditionDemoTexts(Db(), LabOrderTable(), DemoEdition::Danish, kComment), QStringList{"Årskontrol"});
    EXPECT_EQ(test::EditionDemoTexts(Db(), LabOrderTable(), DemoEdition::Latvian, kAnamnesis),
              QStringList{"Migrēna; citu hronisku slimību nav."});
    for (const DemoEdition edition : {DemoEdition::Danish, DemoEdition::Latvian}) {
        // Compares the ids of the edition's orders with the order ids its results point to. Equal
        // lists mean that each order has one result and that no result points elsewhere.
        const QStringList orders = test::EditionDemoTexts(Db(), LabOrderTable(), edition, QStringLiteral("DataRowID"));
        EXPECT_EQ(test::EditionDemoTexts(Db(), LabResultTable(), edition, kOrderDataRowID), orders) << "each answered";
    }
    // COUNT(DISTINCT) skips nulls and merges duplicates, so a missing number fails as well as a
    // shared one: three results with two equal numbers give 2 against 3.
    EXPECT_EQ(IdOf("SELECT COUNT(DISTINCT m_lid) FROM lab_results"), IdOf("SELECT COUNT(*) FROM lab_results"))
        << "every result has a number of its own";
}

// Runs each TEST_P above once per backend; the suite has no runnable tests without it.
INSTANTIATE_TEST_SUITE_P(Backends, LabDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
