/*
 * Runs a facade server inside the test process, on the database of the test. SetUp builds the
 * endpoint and installs a factory that hands it to the embedded connections; TearDown undoes this
 * in reverse. OpenSession gives tests a ticket without a login, and the two helpers at the end
 * turn a failed call into a value to compare.
 */
#include "EmbeddedFacadeFixture.h"

#include "FacadeConnections.h"
#include "FacadeErrors.h"
#include "SecretSeal.h"
#include "ServerEndpoint.h"
#include "SessionStore.h"
#include "SqlQuery.h"

namespace qor::test {

// The key file is set before the base makes the database, so it is in place for whatever runs from
// there on.
void EmbeddedFacadeTest::SetUp()
{
    SetSecretKeyFile(m_secretKeyFolder.filePath(QStringLiteral("secrets.key")));
    BackendTest::SetUp();
    if (IsSkipped())
        return;
    Dispatcher dispatcher;
    RegisterFacades(dispatcher);
    // The dispatcher is moved into the endpoint, so all facades have to be registered before this.
    m_endpoint = std::make_shared<ServerEndpoint>(SharedDb(), std::move(dispatcher));
    std::shared_ptr<FacadeEndpoint> endpoint = m_endpoint;
    // The factory holds a share of the endpoint and returns the same one for any server name.
    SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
}

// GoogleTest also calls this after a skipped SetUp, when m_endpoint is still null. The factory
// goes first because it shares ownership: only then does the reset let go of the fixture's last
// hold, before the base takes down the database.
void EmbeddedFacadeTest::TearDown()
{
    SetEmbeddedEndpointFactory(nullptr);
    m_endpoint.reset();
    BackendTest::TearDown();
    SetSecretKeyFile({});
}

// Opens a session for the user and returns its ticket. With a unitId of 0 no membership is
// written, and no unit_admin flag either, even for kUnitAdminLevel.
QString EmbeddedFacadeTest::OpenSession(int userId, int unitId, int adminLevel, int userDataId)
{
    // The server reads the rights from the database at each call: the user gets them there.
    if (unitId != 0) {
        const bool member = SqlQuery(Db(),
                                     QStringLiteral("SELECT COUNT(*) FROM user_units WHERE user_id = :user AND unit_id = :unit"))
                                .Bind(QStringLiteral("user"), userId)
                                .Bind(QStringLiteral("unit"), unitId)
                                .ExecScalar()
                                .toInt() > 0;
        // A test may have added the membership itself; a second row for the same user and unit is
        // avoided.
        if (!member)
            SqlQuery(Db(), QStringLiteral("INSERT INTO user_units (user_id, unit_id) VALUES (:user, :unit)"))
                .Bind(QStringLiteral("user"), userId)
                .Bind(QStringLiteral("unit"), unitId)
                .Exec();
        // Comes after the insert, as the update needs the row to exist.
        if (adminLevel == kUnitAdminLevel)
            SqlQuery(Db(), QStringLiteral("UPDATE user_units SET unit_admin = TRUE WHERE user_id = :user AND unit_id = :unit"))
                .Bind(QStringLiteral("user"), userId)
                .Bind(QStringLiteral("unit"), unitId)
                .Exec();
    }
    if (adminLevel == kSystemAdminLevel)
        SqlQuery(Db(), QStringLiteral("UPDATE users SET system_admin = TRUE WHERE user_id = :user"))
            .Bind(QStringLiteral("user"), userId)
            .Exec();

    Session session;
    session.userId = userId;
    session.userDataId = userDataId;
    session.unitId = unitId;
    session.adminLevel = adminLevel;
    // The store lives for this one statement, so the ticket has to hold through what Open leaves
    // in the database.
    return SessionStore(ServerOptions{}.sessionIdleTimeout).Open(Db(), session).ticket;
}

// For calls that must fail. If the call succeeds, the test is marked as failed but goes on with an
// error of code 0; exceptions of other types pass through.
EOleException CallError(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return error;
    }
    ADD_FAILURE() << "the call succeeded";
    return EOleException(0, {});
}

// Unlike CallError, takes success as a result: it returns kNoFacadeError and leaves the judgement
// to the caller.
int FacadeErrorCodeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return FacadeErrorCode(error.ErrorCode());
    }
    return kNoFacadeError;
}

} // namespace qor::test
