/*
 * Checks that a module hands out its action manager only where the installed user rights permit
 * the module in the party's journal type, and that a refusal comes before the module's own
 * GetActionManager is called. SetUp inserts the rows, opens a session on them and installs the
 * rights built from it; the tests then vary the party's journal type or take away one precondition
 * at a time. The suite runs once for each backend.
 */
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "LookupFacadeTest.h"
#include "QtPrinters.h"
#include "SessionRights.h"
#include "TestModules.h"
#include "UserRights.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

using test::TBareLabModule;

// A session of anna at Norrby: "Child health" permits the lab module, "School health" nothing.
class PermittedActionManagerTest : public test::LookupFacadeTest {
protected:
    void SetUp() override
    {
        LookupFacadeTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        test::CoreRows rows = Rows();
        const int norrby = rows.AddUnit("Vårdcentralen Norrby");
        m_childHealth = rows.AddJournalType("Child health");
        m_schoolHealth = rows.AddJournalType("School health");
        const int anna = rows.AddUser({"anna", "pw"});
        rows.AddUserData(anna, "Anna Lindqvist");
        rows.AddMembership(anna, norrby);
        Exec("INSERT INTO journal_type_modules (journal_type_id, module_id) VALUES (:type, :module)",
             {{"type", m_childHealth}, {"module", ModuleIDToInt(TModuleID::miLab)}});
        m_rights = std::make_unique<TZVUserRights>(FacadeSession{ServerName(), OpenSession(anna, norrby)}, QString());
        InstallSessionUserRights(m_rights.get());
        m_module.SetParty(&m_party);
    }

    void TearDown() override
    {
        // The installed pointer does not own the rights, so it is withdrawn before m_rights is
        // destroyed with the fixture.
        InstallSessionUserRights(nullptr);
        LookupFacadeTest::TearDown();
    }

    int m_childHealth = 0, m_schoolHealth = 0;
    std::unique_ptr<TZVUserRights> m_rights;
    // Declared before m_module, which is constructed with a reference to it and is destroyed
    // first.
    TZVBusDispatcher m_bus;
    TZVParty m_party;
    TBareLabModule m_module{nullptr, m_bus};
};

TEST_P(PermittedActionManagerTest, ManagerOnlyWhereTheRightsAllowTheModule)
{
    const struct {
        const char* name;
        int journalType;
        bool permitted;
    } cases[] = {
        {"permitted in the journal type", m_childHealth, true},
        {"journal type without the module", m_schoolHealth, false},
        {"journal type 0", 0, true},
    };
    for (const auto& c : cases) {
        m_party.SetJournalTypeID(c.journalType);
        // The list only grows, so without clearing it the refused case would still hold the kind
        // recorded by the permitted case before it.
        m_module.askedKinds.clear();
        TZVActionManager* manager = m_module.GetPermittedActionManager(ContainerType::ctCasebook);
        EXPECT_EQ(manager, c.permitted ? &m_module.actions : nullptr) << c.name;
        EXPECT_EQ(m_module.askedKinds, c.permitted ? QList<ContainerType>{ContainerType::ctCasebook} : QList<ContainerType>{})
            << c.name;
    }
}

TEST_P(PermittedActionManagerTest, NoManagerWithoutRightsOrParty)
{
    m_party.SetJournalTypeID(m_childHealth);
    InstallSessionUserRights(nullptr);
    EXPECT_EQ(m_module.GetPermittedActionManager(ContainerType::ctCasebook), nullptr);

    // With the rights back in place, the missing party is the sole reason for the second refusal.
    InstallSessionUserRights(m_rights.get());
    m_module.SetParty(nullptr);
    EXPECT_EQ(m_module.GetPermittedActionManager(ContainerType::ctCasebook), nullptr);
    EXPECT_TRUE(m_module.askedKinds.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PermittedActionManagerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
