/*
 * Checks the demo case plans and occasion templates by reading them through the facades as the
 * demo user "anna", and checks that adding them twice leaves the row counts as they were. SetUp
 * builds the installation in layers, first the basic demo, then the foundation data, then AddDemo,
 * and only after that looks up the ids and opens the session that the first test uses. The second
 * test calls AddDemo again and compares row counts.
 */
#include "CasePlanStore.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "HealthIssueFacade.h"
#include "OccasionTemplateFacade.h"
#include "OccasionTemplates.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens Björn's child health casebook.
class CasePlanDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // The schema is put together from the modules whose tables the demo data and the two facades
    // work on, with the core first and the case plans last. A module that the demo data starts to
    // use has to be added here too.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               DataRowTable(HealthIssueFacade::HealthIssueModule()).TableMigrations() + OccasionTemplateMigrations() +
               CasePlanMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterCasePlanFacade(dispatcher);
        RegisterOccasionTemplateFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        // The order matters: the lookups below find their unit, user, casebook and patient only
        // once the demo rows are in place.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddDemo();
        m_norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), m_norrby),
                     m_norrby};
        m_childHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
        m_bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    }

    // Kept apart from SetUp so that a test can repeat just this step.
    void AddDemo()
    {
        AddOccasionTemplateDemoData(Db());
        AddCasePlanDemoData(Db());
    }

    // The statements contain letters such as "å", so the literal is read as UTF-8; as Latin-1 the
    // name would not match.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    static QStringList Column(DataSet& rows, const QString& field)
    {
        QStringList values;
        for (rows.First(); !rows.Eof(); rows.Next())
            values << rows.FieldByName(field).AsString();
        return values;
    }

    FacadeSession m_session;
    int m_norrby = 0;
    int m_childHealth = 0;
    int m_bjorn = 0;
};

TEST_P(CasePlanDemoDataTest, BjornHasACarePlanOfOccasionsAndActivitiesAndTheCasebookTwoTemplates)
{
    auto [cases, occasions, activities, careProviders, links] = FacadeProxy::Call(m_session, GetPatientCases, m_bjorn,
                                                                                  m_childHealth);
    EXPECT_EQ(Column(*cases, kName), QStringList({"Asthma care plan", "Hearing follow-up"}));
    // The occasions, activities and care providers come back for both cases together, so these are
    // totals, not the numbers of one plan.
    EXPECT_EQ(occasions->RecordCount(), 4);
    EXPECT_EQ(activities->RecordCount(), 6);
    EXPECT_EQ(careProviders->RecordCount(), 2);
    EXPECT_EQ(Column(*FacadeProxy::Call(m_session, GetUnitCases, m_norrby, 0), kPatientName).size(), 2);
    EXPECT_EQ(Column(*FacadeProxy::Call(m_session, GetCaseTypes), kTermName),
              QStringList({"Care plan", "Follow-up", "Rehabilitation"}));

    const FacadeDataSet templates = FacadeProxy::Call(m_session, OccasionTemplateFacade::GetTemplates, m_childHealth);
    EXPECT_EQ(Column(*templates, OccasionTemplateFacade::Fields::kName), QStringList({"Asthma follow-up", "Hearing follow-up"}));
}

TEST_P(CasePlanDemoDataTest, ASecondRunAddsNothing)
{
    // Counts anew at each call, one number per table in a fixed order, so the two lists can be
    // compared directly. The entries of term lists are counted as well, since a repeated run could
    // double those too.
    const auto counts = [this] {
        QStringList rows;
        for (const char* table : {"case_plans", "case_occasions", "case_activities", "case_care_providers", "occasion_templates",
                                  "occasion_template_activities", "term_list_entries"})
            rows << QString::number(test::CoreRows(Db()).Count(QString::fromLatin1(table)));
        return rows;
    };
    const QStringList first = counts();
    // SetUp has already added the demo data once, so this is the second run.
    AddDemo();
    EXPECT_EQ(counts(), first);
}

INSTANTIATE_TEST_SUITE_P(Backends, CasePlanDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
