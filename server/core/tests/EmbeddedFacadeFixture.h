#pragma once

#include "Dispatcher.h"
#include "ServerTestDatabase.h"
#include "Session.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace qor {
class EOleException;
class ServerEndpoint;
} // namespace qor

namespace qor::test {

// A server with some facades on a fresh database of each backend, which the proxies reach as
// kEmbeddedServerName over the in-process channel.
class EmbeddedFacadeTest : public BackendTest {
protected:
    static constexpr auto kEmbeddedServerName = "embedded:facade-test";

    void SetUp() override;
    void TearDown() override;

    // The operations of the server under test; Migrations() gives its schema.
    virtual void RegisterFacades(Dispatcher& dispatcher) const = 0;

    // The ticket of a new session of the user at the unit; the user becomes a member of the unit
    // and gets the admin level in the database, which the server reads at each call.
    QString OpenSession(int userId, int unitId, int adminLevel = kNoAdminLevel, int userDataId = 0);

    const std::shared_ptr<ServerEndpoint>& Endpoint() const { return m_endpoint; }

private:
    QTemporaryDir m_secretKeyFolder; // the server's key of sealed secrets, the test's own
    std::shared_ptr<ServerEndpoint> m_endpoint;
};

// The error of a facade call that should fail; fails the test (and answers an error with
// HRESULT 0) when the call succeeds.
EOleException CallError(const std::function<void()>& call);

inline constexpr int kNoFacadeError = -1;
// The server code of the call's error; kNoFacadeError when it succeeds or its error carries none.
int FacadeErrorCodeOf(const std::function<void()>& call);

} // namespace qor::test
