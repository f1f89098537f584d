/*
 * Builds the demo installation on each backend and checks the advice it ends up with. SetUp adds
 * the demo data in the order of its dependencies and opens a session at Norrby. One test then
 * reads the child's advice through the facade as a client would, follows each one to its health
 * issue and terms, and runs the seeding again. The other reads the Danish and Latvian rows
 * straight from the database.
 */
#include "ClassAdminDemoData.h"
#include "ClassAdminSchema.h"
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
#include "HealthIssueDemoData.h"
#include "HealthIssueFacade.h"
#include "HealthIssueEngines.h"
#include "HealthIssueSchema.h"
#include "MedicalAdviceFacade.h"
#include "MedicalAdviceRows.h"
#include "PatientDemoData.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MedicalAdviceFacade;
using namespace MedicalAdviceFacade::Fields;

// The demo installation with Björn's health issues: anna at Norrby opens his child health casebook.
class MedicalAdviceDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The term tables have to be created before the medical advice entries, whose table
        // references them.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ClassAdminMigrations() +
               ReportMigrations() + DataRowHeadMigrations() + HealthIssueEngine().TableMigrations() + HealthIssueMigrations() +
               MedicalAdviceEngine().TableMigrations() + MedicalAdviceMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The health issue operations are needed as well, because the test fetches the issue
        // behind each advice through the facade.
        HealthIssueEngine().Register(dispatcher);
        MedicalAdviceEngine().Register(dispatcher);
        RegisterMedicalAdviceFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // The base class may skip the test, and a skip only returns from its own SetUp. Without
        // this check the code below would go on to use the database.
        if (IsSkipped())
            return;
        // The order matters: the advice comes last because it looks up the casebook, the child and
        // his health issues and leaves out what it does not find.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddPatientDemoData(Db());
        AddClassAdminDemoData(Db());
        AddHealthIssueDemoData(Db());
        AddMedicalAdviceDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        m_childHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
        m_child = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    }

    // Gives 0 when no row matches, since a null value converts to 0. A wrong name in a query thus
    // shows up later, as an empty result or a failed call.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
    int RowCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM medical_advice_rows")).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_childHealth = 0;
    int m_child = 0;
};

TEST_P(MedicalAdviceDemoDataTest, BjornsAdviceConcernsHisOwnHealthIssuesAndNamesListedTerms)
{
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, m_child, m_childHealth);
    // Five is the number of entries in kDemoAdvice. A smaller count means that a health issue name
    // there no longer matches the health issue demo data.
    ASSERT_EQ(rows->RecordCount(), 5);
    const FacadeDataSet givenToTerms = FacadeProxy::Call(m_session, GetGivenToTerms);
    const FacadeDataSet givenByTerms = FacadeProxy::Call(m_session, GetGivenByTerms);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int id = rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        const FacadeDataSet issue = FacadeProxy::Call(m_session, HealthIssueFacade::kRows.GetDataRow,
                                                      rows->FieldByName(kHealthIssuesDataRowId).AsInteger());
        ASSERT_EQ(issue->RecordCount(), 1) << "advice " << id << " concerns a health issue";
        issue->First();
        EXPECT_EQ(issue->FieldByName(QStringLiteral("PatientID")).AsInteger(), m_child);
        EXPECT_GE(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), QDate(2015, 9, 1));
        auto [row, givenTo, givenBy] = FacadeProxy::Call(m_session, GetMedicalAdvice, id);
        EXPECT_FALSE(givenTo->IsEmpty());
        EXPECT_FALSE(givenBy->IsEmpty());
        // Looks up the stored term id, not the text, in the list the facade serves; the text is
        // printed only to name the entry that failed.
        for (givenTo->First(); !givenTo->Eof(); givenTo->Next())
            EXPECT_TRUE(givenToTerms->Locate(kTermID, givenTo->FieldByName(kGivenTo).AsInteger()))
                << givenTo->FieldByName(kGivenToText).AsString().toStdString();
        for (givenBy->First(); !givenBy->Eof(); givenBy->Next())
            EXPECT_TRUE(givenByTerms->Locate(kTermID, givenBy->FieldByName(kGivenBy).AsInteger()));
    }

    // The second run meets existing rows and adds no advice, but it still goes through the term
    // lists. The last check therefore compares the number of given-to terms with the one before.
    AddMedicalAdviceDemoData(Db());
    EXPECT_EQ(RowCount(), 7) << "a second run adds nothing to Björn's five and one each of the Danish and the Latvian patient";
    EXPECT_EQ(FacadeProxy::Call(m_session, GetGivenToTerms)->RecordCount(), givenToTerms->RecordCount());
}

TEST_P(MedicalAdviceDemoDataTest, TheDanishAndTheLatvianPatientAreAdvisedAboutTheirOwnHealthIssue)
{
    const DataRowTable table(MedicalAdviceEngine().Module());
    const DataRowTable issues(HealthIssueFacade::HealthIssueModule());
    for (const DemoEdition edition : {DemoEdition::Danish, DemoEdition::Latvian}) {
        // Exactly one advice is expected per edition, holding the DataRowID of its issue as text.
        // The check below looks for that text among the ids of the issues of the same edition.
        const QStringList concerned = test::EditionDemoTexts(Db(), table, edition, kHealthIssuesDataRowId);
        ASSERT_EQ(concerned.size(), 1);
        EXPECT_TRUE(test::EditionDemoTexts(Db(), issues, edition, QStringLiteral("DataRowID")).contains(concerned[0]))
            << "an issue of the same casebook";
    }
    // Also shows that the letters outside ASCII survive the way into the database and back.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, kComment),
              QStringList{"Kostvejledning: færre hurtige kulhydrater, motion 30 minutter dagligt."});
}

INSTANTIATE_TEST_SUITE_P(Backends, MedicalAdviceDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
