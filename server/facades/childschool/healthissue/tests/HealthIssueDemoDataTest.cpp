/*
 * Checks that the demo data gives a new installation a coherent set of health issues, read mostly
 * through the same facade calls a client makes. SetUp fills an empty schema with the demo data of
 * several areas, the health issues last, then looks up by name the ids the tests need. The tests
 * follow Björn from the registers to his casebook rows and on to the school's tracking list, and
 * then look at the general casebooks and the patients of two other editions with direct queries.
 * Exact row counts are asserted, so changing the demo data means changing the numbers here.
 */
#include "AdminHealthIssuesFacade.h"
#include "ClassAdminDemoData.h"
#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetTexts.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "HealthIssueDemoData.h"
#include "HealthIssueFacade.h"
#include "HealthIssueFacadeOperations.h"
#include "HealthIssueEngines.h"
#include "HealthIssueSchema.h"
#include "PatientDemoData.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HealthIssueFacade;

// The demo installation as a new user meets it: "anna" at Norrby opens Björn's child health casebook.
class HealthIssueDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // The schemas of the other areas come first and the health issue tables last. The list covers
    // the tables that the demo data steps in SetUp write to, so a new demo area needs its
    // migrations added here too.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ClassAdminMigrations() +
               ReportMigrations() + DataRowHeadMigrations() + HealthIssueEngine().TableMigrations() + HealthIssueMigrations();
    }
    // Both registrations are needed: the tests call the data row operations of kRows as well as
    // the facade's own reads, such as GetTrackingRows.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        HealthIssueEngine().Register(dispatcher);
        RegisterHealthIssueFacades(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        // The order matters: users, units and patients have to exist before the health issues that
        // refer to them, and the lookups below find their rows only once all of it is in place.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddPatientDemoData(Db());
        AddClassAdminDemoData(Db());
        AddHealthIssueDemoData(Db());
        m_norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), m_norrby)};
        m_childHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
        m_child = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    }

    // Returns the first value of the select as a number, or 0 when it can't be read as one.
    // fromUtf8 is needed because a literal may hold letters such as the å of "Vårdcentralen".
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_norrby = 0;
    int m_childHealth = 0;
    int m_child = 0;
};

TEST_P(HealthIssueDemoDataTest, BjornHasIssuesFromTheRegistersOverHisChildhoodOneDiscontinued)
{
    // The child health casebook offers two registers, while the school health casebook in a later
    // test offers only one of its own.
    const FacadeDataSet registers = FacadeProxy::Call(m_session, AdminHealthIssuesFacade::GetRegisters, m_childHealth);
    ASSERT_EQ(registers->RecordCount(), 2);
    registers->First();
    const int firstRegister = registers->FieldByName(AdminHealthIssuesFacade::Fields::kHealthIssuesListID).AsInteger();
    // Lower bounds, so the demo registers and issue types can grow without breaking the test; the
    // counts of Björn's own rows are exact.
    EXPECT_GE(FacadeProxy::Call(m_session, AdminHealthIssuesFacade::GetRegisterItems, firstRegister)->RecordCount(), 5);
    EXPECT_GE(FacadeProxy::Call(m_session, GetIssueTypes)->RecordCount(), 3);

    const FacadeDataSet issues = FacadeProxy::Call(m_session, kRows.GetDataRows, m_child, m_childHealth);
    ASSERT_EQ(issues->RecordCount(), 5);
    int discontinued = 0;
    for (issues->First(); !issues->Eof(); issues->Next()) {
        // An issue's row is dated on the day the issue began: DataDate and the start date must be
        // the same day, the latter stored as ISO text such as "2016-03-01".
        const QDate debut = issues->FieldByName(QStringLiteral("DataDate")).AsDateTime().date();
        EXPECT_GT(debut, QDate(2015, 9, 1)) << "after his birth";
        EXPECT_EQ(issues->FieldByName(Fields::kStartDate).AsString(), debut.toString(Qt::ISODate));
        // Every demo issue is picked from a register and has an issue type, so neither the item id
        // nor the type text may be missing.
        EXPECT_FALSE(issues->FieldByName(Fields::kHealthIssuesItemId).IsNull());
        EXPECT_FALSE(issues->FieldByName(Fields::kIssueTypeText).AsString().isEmpty());
        // A row that was discontinued points to its discontinuation row; a null there means that
        // the issue still stands.
        discontinued += issues->FieldByName(Fields::kCancelDataRowID).IsNull() ? 0 : 1;
    }
    EXPECT_EQ(discontinued, 1);

    // SetUp has already added the rows once. The second run must recognise them: 5 in child health
    // and 1 in school health make Björn's 6, and with 2 and 1 for the other patients the total
    // stays at 9.
    AddHealthIssueDemoData(Db());
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM health_issue_rows")).ExecScalar().toInt(), 9)
        << "a second run adds nothing to Björn's six, the Danish patient's two and the Latvian patient's one";
}

TEST_P(HealthIssueDemoDataTest, TheSchoolTracksBjornsCurrentIssuesInHisClassOfThisYear)
{
    const FacadeDataSet schools = FacadeProxy::Call(m_session, GetSchools, m_norrby);
    EXPECT_EQ(schools->RecordCount(), 2);
    EXPECT_EQ(FacadeProxy::Call(m_session, GetSchoolYears)->RecordCount(), 2);
    const FacadeDataSet rows = FacadeProxy::Call(m_session, GetTrackingRows, m_norrby);
    // Tracking reads across casebook types, so rows of both his casebooks appear together, while
    // his other issues are left out.
    ASSERT_EQ(rows->RecordCount(), 3) << "two of his child health casebook, one of his school health casebook";
    for (rows->First(); !rows->Eof(); rows->Next()) {
        EXPECT_EQ(rows->FieldByName(QStringLiteral("PatientID")).AsInteger(), m_child);
        EXPECT_EQ(rows->FieldByName(Fields::kClassName).AsString(), QStringLiteral("3B"));
        // The ids in a tracking row must work as the arguments of GetClasses: the school year and
        // the school of the row lead back to exactly one class.
        const FacadeDataSet classes = FacadeProxy::Call(m_session, GetClasses,
                                                        rows->FieldByName(Fields::kSchoolYearID).AsInteger(),
                                                        rows->FieldByName(Fields::kAddressID).AsInteger());
        EXPECT_EQ(classes->RecordCount(), 1);
    }
}

// The school health casebook offers the school register alone and holds the issue of his school check.
TEST_P(HealthIssueDemoDataTest, BjornsSchoolHealthCasebookOffersTheSchoolRegisterAndHoldsHisSchoolIssue)
{
    // This id is looked up here and not in SetUp because only this test needs it.
    const int schoolHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'School health'");
    const FacadeDataSet registers = FacadeProxy::Call(m_session, AdminHealthIssuesFacade::GetRegisters, schoolHealth);
    EXPECT_EQ(test::ColumnTexts(*registers, AdminHealthIssuesFacade::Fields::kName),
              QStringList{QStringLiteral("School health issues")});

    const FacadeDataSet issues = FacadeProxy::Call(m_session, kRows.GetDataRows, m_child, schoolHealth);
    ASSERT_EQ(issues->RecordCount(), 1);
    issues->First();
    EXPECT_EQ(issues->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Scoliosis"));
    EXPECT_TRUE(issues->FieldByName(Fields::kCancelDataRowID).IsNull());
    // Moves to the single register before its id is read. The issue must come from that very
    // register, not just carry a name that also occurs in it.
    registers->First();
    EXPECT_EQ(issues->FieldByName(QStringLiteral("HealthIssuesListID")).AsInteger(),
              registers->FieldByName(AdminHealthIssuesFacade::Fields::kHealthIssuesListID).AsInteger());
}

TEST_P(HealthIssueDemoDataTest, EveryGeneralCasebookOffersTheAdultRegisterAndTheEditionsPatientsHaveIssuesOfIt)
{
    // Registers and casebook types are linked through a table of their own, so one adult register
    // can serve every general casebook. The query reads the link directly, and comparing the whole
    // list also catches a second register offered by mistake.
    for (const char* journalType : kGeneralCasebooks) {
        SqlQuery offered(Db(), QStringLiteral("SELECT r.name FROM health_issue_registers r JOIN "
                                              "health_issue_register_journal_types o ON o.health_issues_list_id = "
                                              "r.health_issues_list_id JOIN journal_types t ON t.journal_type_id = "
                                              "o.journal_type_id WHERE t.name = :name"));
        offered.Bind(QStringLiteral("name"), QString::fromUtf8(journalType)).Exec();
        QStringList names;
        while (offered.Next())
            names << offered.Value(0).toString();
        EXPECT_EQ(names, QStringList{"Adult health issues"}) << journalType;
    }
    // The table description is built from the engine's module, so the texts are read from the same
    // table the engine stores its rows in.
    const DataRowTable table(HealthIssueEngine().Module());
    // The Danish patient is checked by the issue names and the Latvian one by the comment, whose
    // letters also show that text outside Latin-1 survives storage.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, QStringLiteral("Name")),
              (QStringList{"Hypertension", "Type 2 diabetes"}));
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kComment),
              QStringList{"Migrēna ar auru; sumatriptāns lēkmju laikā."});
}

INSTANTIATE_TEST_SUITE_P(Backends, HealthIssueDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
