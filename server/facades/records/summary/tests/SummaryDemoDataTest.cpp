/*
 * Fills a demo database on each backend and checks which summaries it then holds. SetUp writes the
 * demo data in the order it depends on and opens anna's session at Norrby, which Rows uses to
 * count through the facade. The totals come straight from summary_rows, the Danish and Latvian
 * texts through test::EditionDemoTexts.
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
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "Summaries.h"
#include "SummaryFacade.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SummaryFacade;

class SummaryDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               SummaryEngine().TableMigrations();
    }
    // GetPatientSummaries is not registered here, so the tests reach summaries through kRows or
    // SQL.
    void RegisterFacades(Dispatcher& dispatcher) const override { SummaryEngine().Register(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns only from that function; without this check the demo
        // data would still be written.
        if (IsSkipped())
            return;
        // The order matters: AddSummaryDemoData writes nothing until the demo users and units
        // exist.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddSummaryDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
    }

    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
    int Rows(int patientId, const char* journalType)
    {
        const int type = SqlQuery(Db(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
                             .Bind(QStringLiteral("name"), QString::fromUtf8(journalType))
                             .ExecScalar()
                             .toInt();
        const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, patientId, type);
        int count = 0;
        // Rows of another journal type are not counted, so the result holds even if the call
        // answers more than was asked for.
        for (rows->First(); !rows->Eof(); rows->Next())
            count += rows->FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == type ? 1 : 0;
        return count;
    }

    FacadeSession m_session;
};

TEST_P(SummaryDemoDataTest, TheFirstPatientsHaveOneSummaryPerCasebookType)
{
    const int first = IdOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE");
    EXPECT_EQ(Rows(first, "Primary care"), 1);
    EXPECT_EQ(Rows(first, "School health"), 1);
    // Six rows but four patients: the first patient has two, and the Danish patient is one of the
    // first three, so only the Latvian adds a patient.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(DISTINCT patient_id) FROM summary_rows")).ExecScalar().toInt(), 4)
        << "the first three at Norrby and the Latvian patient";

    // The rows of the first run stop the second, so the total stays 4 + 1 + 1 = 6.
    AddSummaryDemoData(Db());
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM summary_rows")).ExecScalar().toInt(), 6)
        << "a second run adds nothing to the four at Norrby and one each of the Danish and the Latvian patient";
}

TEST_P(SummaryDemoDataTest, TheDanishAndTheLatvianPatientHaveASummaryInTheirOwnLanguage)
{
    const DataRowTable table(SummaryEngine().Module());
    const QStringList danish = test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kText);
    const QStringList latvian = test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kText);
    // A wrong size must end the test here, as danish[0] and latvian[0] below would read past an
    // empty list.
    ASSERT_EQ(danish.size(), 1);
    ASSERT_EQ(latvian.size(), 1);
    // Only the opening words are compared, so the rest of the demo text may change.
    EXPECT_TRUE(danish[0].startsWith(QStringLiteral("Forhøjet blodtryk"))) << danish[0].toStdString();
    EXPECT_TRUE(latvian[0].startsWith(QStringLiteral("Migrēna"))) << latvian[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, SummaryDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
