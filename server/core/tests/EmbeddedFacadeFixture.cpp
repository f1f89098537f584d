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
    m_endpoint = std::make_shared<ServerEndpoint>(SharedDb(), std::move(dispatcher));
    std::shared_ptr<FacadeEndpoint> endpoint = m_endpoint;
    SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
}

void EmbeddedFacadeTest::TearDown()
{
    SetEmbeddedEndpointFactory(nullptr);
    m_endpoint.reset();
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
