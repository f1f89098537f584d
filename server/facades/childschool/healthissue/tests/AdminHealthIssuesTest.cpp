/*
 * Exercises the administrators' upkeep of health issue registers, their items and the terms
 * offered as issue types, calling the facade through FacadeProxy. The fixture opens two
 * administrator sessions of different levels on top of the shared health issue world. Writes go
 * through the system administrator's session and are read back through Anna's ordinary one, so a
 * change is checked as a casebook user sees it. Ids returned by the save calls feed the calls
 * after them. The refusal cases are followed by a read that shows the stored item unchanged. The
 * suite is instantiated over the test backends.
 */
#include "AdminHealthIssuesFacade.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "HealthIssueFacade.h"
#include "HealthIssueServer.h"
#include "Session.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace adminissues = AdminHealthIssuesFacade;
using test::FacadeErrorCodeOf;

// The names of the rows, " (off)" after an inactive one.
QStringList MarkedNames(DataSet& rows)
{
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next())
        names << rows.FieldByName(adminissues::Fields::kName).AsString() +
                     (rows.FieldByName(adminissues::Fields::kActive).AsBoolean() ? "" : " (off)");
    return names;
}

// Adds two administrator sessions to the shared world. They belong to the same users as Anna() and
// Bo() but are opened with a higher level, so a test can compare one person with and without
// administrator rights.
class AdminHealthIssuesTest : public test::HealthIssueWorld {
protected:
    void SetUp() override
    {
        HealthIssueWorld::SetUp();
        // A skip inside the base SetUp only leaves that function, so it has to be checked here;
        // otherwise the sessions below would be opened in a world that may not be set up.
        if (IsSkipped())
            return;
        m_admin = {kEmbeddedServerName, OpenSession(m_annaUserId, m_norrby, kSystemAdminLevel, m_annaDataId), m_norrby};
        m_unitAdmin = {kEmbeddedServerName, OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId), m_soderby};
    }

    // The registers are every unit's casebooks': the system administrator keeps them.
    FacadeSession m_admin;
    // Administers a unit only. The three writes tried with it below must all end with 197, the
    // same code Bo gets without any administrator level.
    FacadeSession m_unitAdmin;
};

TEST_P(AdminHealthIssuesTest, AdministratorsKeepTheRegistersAndTheirIssuesInOrder)
{
    // Id 0 adds a register and the call returns the new id. Blanks around the name are dropped: it
    // reads back as "Child issues".
    const int first = FacadeProxy::Call(m_admin, adminissues::SaveRegister, 0, m_primary, QStringLiteral("  Child issues "),
                                        true);
    const int second = FacadeProxy::Call(m_admin, adminissues::SaveRegister, 0, m_primary, QStringLiteral("School issues"), true);
    // A known id changes that row in place and returns the same id, so two registers remain and
    // not three. The inactive one is still listed.
    EXPECT_EQ(FacadeProxy::Call(m_admin, adminissues::SaveRegister, second, m_primary, QStringLiteral("Old issues"), false),
              second);
    EXPECT_EQ(MarkedNames(*FacadeProxy::Call(Anna(), adminissues::GetRegisters, m_primary)),
              (QStringList{"Child issues", "Old issues (off)"}));

    const int asthma = FacadeProxy::Call(m_admin, adminissues::SaveRegisterItem, 0, first, QStringLiteral("Asthma"), true);
    FacadeProxy::Call(m_admin, adminissues::SaveRegisterItem, 0, first, QStringLiteral("Eczema"), true);
    // The same rule for items: id 0 added Asthma, its returned id now renames it and makes it
    // inactive, and the list still holds two items.
    FacadeProxy::Call(m_admin, adminissues::SaveRegisterItem, asthma, first, QStringLiteral("Asthma bronchiale"), false);
    EXPECT_EQ(MarkedNames(*FacadeProxy::Call(Anna(), adminissues::GetRegisterItems, first)),
              (QStringList{"Asthma bronchiale (off)", "Eczema"}));
}

TEST_P(AdminHealthIssuesTest, TheUpkeepRefusesUnknownRowsBadNamesAndOtherUsers)
{
    const int registerId = FacadeProxy::Call(m_admin, adminissues::SaveRegister, 0, m_primary, QStringLiteral("Child issues"),
                                             true);
    const int other = FacadeProxy::Call(m_admin, adminissues::SaveRegister, 0, m_primary, QStringLiteral("Other"), true);
    const int item = FacadeProxy::Call(m_admin, adminissues::SaveRegisterItem, 0, registerId, QStringLiteral("Asthma"), true);
    // Each case pairs one call with the code it must end with. The lambdas capture by reference
    // and run in the loop below, so they use the ids created above. As other is the register added
    // last, other + 100 is an id that no register has.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"unknown register",
         [&] { FacadeProxy::Call(m_admin, adminissues::SaveRegister, other + 100, m_primary, QStringLiteral("x"), true); },
         adminissues::kRegisterUnknownCode},
        {"register of another type",
         [&] { FacadeProxy::Call(m_admin, adminissues::SaveRegister, registerId, m_school, QStringLiteral("x"), true); },
         adminissues::kRegisterUnknownCode},
        {"blank name", [&] { FacadeProxy::Call(m_admin, adminissues::SaveRegister, 0, m_primary, QStringLiteral("   "), true); },
         adminissues::kNameInvalidCode},
        {"long name", [&] { FacadeProxy::Call(m_admin, adminissues::SaveRegisterItem, 0, registerId, QString(51, u'x'), true); },
         adminissues::kNameInvalidCode},
        {"item of an unknown register",
         [&] { FacadeProxy::Call(m_admin, adminissues::SaveRegisterItem, 0, other + 100, QStringLiteral("x"), true); },
         adminissues::kRegisterUnknownCode},
        {"item of another register",
         [&] { FacadeProxy::Call(m_admin, adminissues::SaveRegisterItem, item, other, QStringLiteral("x"), true); },
         adminissues::kRegisterItemUnknownCode},
        {"unknown term", [&] { FacadeProxy::Call(m_admin, adminissues::SetIssueType, 9999, true); },
         adminissues::kTermUnknownCode},
        {"no administrator", [&] { FacadeProxy::Call(Bo(), adminissues::SaveRegister, 0, m_primary, QStringLiteral("x"), true); },
         197},
        {"no administrator for types", [&] { FacadeProxy::Call(Bo(), adminissues::SetIssueType, 1, true); }, 197},
        {"a unit administrator",
         [&] { FacadeProxy::Call(m_unitAdmin, adminissues::SaveRegister, registerId, m_primary, QStringLiteral("x"), true); },
         197},
        {"a unit administrator's item",
         [&] { FacadeProxy::Call(m_unitAdmin, adminissues::SaveRegisterItem, item, registerId, QStringLiteral("x"), true); },
         197},
        {"a unit administrator's types", [&] { FacadeProxy::Call(m_unitAdmin, adminissues::SetIssueType, 1, true); }, 197},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), c.code) << c.what;
    // The item must still be called "Asthma" and stand alone, although several cases tried to add
    // or rename items with "x".
    EXPECT_EQ(MarkedNames(*FacadeProxy::Call(Anna(), adminissues::GetRegisterItems, registerId)), (QStringList{"Asthma"}))
        << "the refusals changed nothing";
}

TEST_P(AdminHealthIssuesTest, TermsAreOfferedAndWithdrawnAsIssueTypes)
{
    const int chronic = AddIssueType(QStringLiteral("Chronic"));
    // The term is written straight to the table, so it exists without being an issue type until
    // SetIssueType marks it. MAX(term_id) finds it because it is the newest term.
    SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Acute')")).Exec();
    const int acute = SqlQuery(Db(), QStringLiteral("SELECT MAX(term_id) FROM terms")).ExecScalar().toInt();
    FacadeProxy::Call(m_admin, adminissues::SetIssueType, acute, true);
    // Withdrawing keeps the term in the list as inactive: the result is "Chronic|False" followed
    // by "Acute|True", not Acute alone.
    FacadeProxy::Call(m_admin, adminissues::SetIssueType, chronic, false);
    const FacadeDataSet types = FacadeProxy::Call(Anna(), HealthIssueFacade::GetIssueTypes);
    QStringList offered;
    for (types->First(); !types->Eof(); types->Next())
        offered << types->FieldByName(HealthIssueFacade::Fields::kTermName).AsString() + u'|' +
                       types->FieldByName(HealthIssueFacade::Fields::kActive).AsString();
    EXPECT_EQ(offered, (QStringList{"Chronic|False", "Acute|True"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminHealthIssuesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
