#include "EmbeddedFacadeFixture.h"

#include "FacadeConnections.h"
#include "ServerEndpoint.h"
#include "SessionStore.h"

namespace qor::test {

void EmbeddedFacadeTest::SetUp()
{
    BackendTest::SetUp();
    if (IsSkipped())
        return;
    Dispatcher dispatcher;
    RegisterFacades(dispatcher);
    auto endpoint = std::make_shared<ServerEndpoint>(SharedDb(), std::move(dispatcher));
    SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
}

void EmbeddedFacadeTest::TearDown()
{
    SetEmbeddedEndpointFactory(nullptr);
    BackendTest::TearDown();
}

QString EmbeddedFacadeTest::OpenSession(int userId, int unitId, int adminLevel, int userDataId)
{
    Session session;
    session.userId = userId;
    session.userDataId = userDataId;
    session.unitId = unitId;
    session.adminLevel = adminLevel;
    return SessionStore(ServerOptions{}.sessionIdleTimeout).Open(Db(), session).ticket;
}

} // namespace qor::test
