/*
 * Asks IsUpdateOffered through FacadeProxy of an embedded server that registers this facade alone,
 * on each backend. SetUp makes a unit and a user with a session in it. The tests then rewrite the
 * person register setting between calls and expect the answer to follow, or ask with a ticket that
 * no session holds.
 */
#include "CoreSchema.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeErrors.h"
#include "PatientAttributesContainerFacadeOperations.h"
#include "FacadeProxy.h"
#include "PatientAttributesContainerFacade.h"
#include "PersonRegister.h"
#include "ServerSettings.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

class PatientAttributesContainerFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterPatientAttributesContainerFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int unit = rows.AddUnit("Vårdcentralen Åby");
        // The user gets a session in the unit but no membership row; the question is open to any
        // user, so none is needed.
        m_ticket = OpenSession(rows.AddUser({"astrid", "pw"}), unit);
    }

    // Writes the setting straight into the database under the running server, so the tests pass
    // only if the next call sees the new value.
    void ConfigureRegister(const QString& url) { SetServerSetting(Db(), QString(kPersonRegisterUrlSetting), url); }

    QString m_ticket;
};

TEST_P(PatientAttributesContainerFacadeTest, UpdatesAreOfferedOnlyWithAConfiguredPersonRegister)
{
    EXPECT_FALSE(FacadeProxy::Call({kEmbeddedServerName, m_ticket}, PatientAttributesContainerFacade::IsUpdateOffered))
        << "a server without a register";

    ConfigureRegister(QStringLiteral("https://register.example.org/api"));
    EXPECT_TRUE(FacadeProxy::Call({kEmbeddedServerName, m_ticket}, PatientAttributesContainerFacade::IsUpdateOffered));

    // The setting is still filled in here, only with another scheme, so a handler that merely
    // looked for a non-empty address would fail this check.
    ConfigureRegister(QStringLiteral("ftp://register.example.org/api"));
    EXPECT_FALSE(FacadeProxy::Call({kEmbeddedServerName, m_ticket}, PatientAttributesContainerFacade::IsUpdateOffered))
        << "a register the server cannot ask is none";
}

TEST_P(PatientAttributesContainerFacadeTest, TheQuestionNeedsAValidTicket)
{
    EXPECT_THROW(FacadeProxy::Call({kEmbeddedServerName, QStringLiteral("no-such-ticket")},
                                   PatientAttributesContainerFacade::IsUpdateOffered),
                 EOleException);
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientAttributesContainerFacadeTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
