/*
 * Runs the attestation and draft facades against the full demo installation, on each database
 * backend. SetUp migrates, fills in the demo data and opens a real session for anna at Norrby; the
 * test then reads her worklists and drafts through the facade proxy. It finally loads the demo
 * data again to show that nothing is added twice.
 */
#include "AttestationFacade.h"
#include "AttestationFacadeOperations.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "DraftFacade.h"
#include "DraftFacadeOperations.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "ServerAssembly.h"
#include "SqlQuery.h"

#include <QSet>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The whole demo installation: anna at Norrby opens her worklists.
class AttestationDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return ServerMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterAttestationFacade(dispatcher, ServerDataRowModules());
        RegisterDraftFacade(dispatcher, ServerDataRowModules());
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        InitServerDemo(Db(), DemoOptions{"pw"});
        m_norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        const int anna = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
        // A user can have several user data rows; the one with the highest id is used for the
        // session and the draft count.
        m_annaDataId = IdOf("SELECT MAX(user_data_id) FROM user_data WHERE user_id = (SELECT user_id FROM users "
                            "WHERE login_name = 'anna')");
        m_session = {kEmbeddedServerName, OpenSession(anna, m_norrby, kNoAdminLevel, m_annaDataId), m_norrby};
    }

    int IdOf(const char* statement) { return SqlQuery(Db(), QString::fromUtf8(statement)).ExecScalar().toInt(); }

    // Walks the data set to its end, so a caller that reads fields afterwards must call First
    // again.
    static QSet<int> Modules(DataSet& entries)
    {
        QSet<int> modules;
        for (entries.First(); !entries.Eof(); entries.Next())
            modules << entries.FieldByName(AttestationFacade::Fields::kModuleID).AsInteger();
        return modules;
    }

    int m_norrby = 0;
    int m_annaDataId = 0;
    FacadeSession m_session;
};

TEST_P(AttestationDemoDataTest, AnnaFindsEntriesOfSeveralModulesInEveryListAndHerDrafts)
{
    using namespace AttestationFacade;
    const FacadeDataSet own = FacadeProxy::Call(m_session, GetOwnUnsigned);
    // The lower bounds leave room for more demo entries; two different module ids prove that the
    // union reaches beyond one table.
    EXPECT_GE(Modules(*own).size(), 2);
    EXPECT_GE(FacadeProxy::Call(m_session, GetToContrasign)->RecordCount(), 2);
    EXPECT_GE(FacadeProxy::Call(m_session, GetToSignForOthers)->RecordCount(), 1);

    EXPECT_EQ(FacadeProxy::Call(m_session, DraftFacade::GetDrafts, m_norrby)->RecordCount(), 2);
    const FacadeDataSet written = FacadeProxy::Call(m_session, DraftFacade::GetWrittenDraftCount, m_norrby, m_annaDataId);
    written->First();
    EXPECT_EQ(written->FieldByName(DraftFacade::Fields::kDraftCount).AsInteger(), 1);

    // A second run adds nothing.
    InitServerDemo(Db(), DemoOptions{"pw"});
    // own still holds the rows read before the second run, so the check needs no fixed number.
    EXPECT_EQ(FacadeProxy::Call(m_session, GetOwnUnsigned)->RecordCount(), own->RecordCount());
    EXPECT_EQ(FacadeProxy::Call(m_session, DraftFacade::GetDrafts, m_norrby)->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, AttestationDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
