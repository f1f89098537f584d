/*
 * Sets up an embedded demo server with a console snap-in for tests and reads back what its nodes
 * show. Calls to the embedded server pass through a recording endpoint, which the constructor
 * installs with the endpoint factory before it creates the snap-in. Tests then take a server node
 * from Server or LoggedInServer, which expand and log in only when that has not happened yet. The
 * free functions at the end turn a node's rows and children into texts that are easy to compare.
 */
#include "AdminServerWorld.h"

#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "Database.h"
#include "EmbeddedDemoCopy.h"
#include "Error.h"
#include "FacadeConnections.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FacadeWire.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"

#include <gtest/gtest.h>
#include <mutex>
#include <optional>

namespace qor::test {

// Stands between the console and the real endpoint, notes the name of each request it can read and
// passes the request on. The mutex guards the list and the pending refusal, both of which Handle
// may use while the test's thread reads or sets them.
class TAdminServerWorld::RecordingEndpoint final : public FacadeEndpoint {
public:
    explicit RecordingEndpoint(std::shared_ptr<FacadeEndpoint> server) : m_server(std::move(server)) {}

    QByteArray Handle(const QByteArray& request) override
    {
        const std::optional<FacadeCallName> name = PeekRequestName(request);
        if (name) {
            // The lock covers the bookkeeping only and is released before the request is
            // forwarded, so a slow call does not block Calls.
            const std::lock_guard lock(m_mutex);
            m_calls.append(name->coClass + QLatin1Char('.') + name->operation);
            // The prefix takes in Login and LoginAsProcessAccount but not Logout, so ending a
            // session does not use up the refusal.
            const bool login = name->coClass == QLatin1String("SessionFacade") &&
                               name->operation.startsWith(QLatin1String("Login"));
            if (login && m_refusal) {
                // The exchange clears the refusal while reading it, so one login is refused and
                // the next reaches the server. A refused login is still in the recorded calls,
                // since it was noted above.
                const int code = *std::exchange(m_refusal, std::nullopt);
                // The base is added so that the client gets an error of the form it decodes: a
                // refusal with 241 is read back as 241 by FacadeErrorNumber.
                return EncodeError(kFacadeErrorBase + code, FacadeErrorMessage(code));
            }
        }
        return m_server->Handle(request);
    }

    QStringList Calls() const
    {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }

    void RefuseNextLogin(int code)
    {
        const std::lock_guard lock(m_mutex);
        m_refusal = code;
    }

private:
    std::shared_ptr<FacadeEndpoint> m_server;
    mutable std::mutex m_mutex;
    QStringList m_calls;
    std::optional<int> m_refusal;
};

// m_homeEnv is built from m_home and so must stay declared after it. The folder variable is thus
// set before the body opens the demo copy or creates the snap-in.
TAdminServerWorld::TAdminServerWorld() : m_homeEnv("QOR_HOME", m_home.path().toUtf8())
{
    const QString databasePath = m_home.filePath(QStringLiteral("console.db"));
    m_endpoint = std::make_shared<RecordingEndpoint>(OpenEmbeddedDemoCopy(databasePath, QString::fromLatin1(kDemoPassword)));
    // The factory ignores the name it is given and hands out the same endpoint, so all embedded
    // connections share one record.
    SetEmbeddedEndpointFactory([endpoint = m_endpoint](const QString&) { return endpoint; });
    m_database = std::make_unique<Database>(QStringLiteral("sqlite:") + databasePath);
    m_main = std::make_unique<TZVSnapinMain>();
}

TAdminServerWorld::~TAdminServerWorld()
{
    // The snap-in goes while the factory is still set, because taking down a logged-in node can
    // send a Logout.
    m_main.reset();
    SetEmbeddedEndpointFactory(nullptr);
}

TZVComputerItem& TAdminServerWorld::Server()
{
    if (!Root().Expanded())
        Snapin().Expand(Root());
    TZVComputerItem* server = Root().FindComputer(QStringLiteral("embedded"));
    if (!server) {
        ADD_FAILURE() << "the root lists no embedded server";
        // ADD_FAILURE only records the failure and goes on, and there is no node to return a
        // reference to, so the throw ends the test.
        throw std::runtime_error("no embedded server node");
    }
    return *server;
}

// Logs in only while the node has no ticket, so repeated calls in one test return the same
// session. The expansion follows the login because the child nodes are read with its ticket.
TZVComputerItem& TAdminServerWorld::LoggedInServer()
{
    TZVComputerItem& server = Server();
    if (server.GetSessionTicket().isEmpty()) {
        EXPECT_EQ(server.LogInWith(QStringLiteral("admin"), QString::fromLatin1(kDemoPassword)), TLoginOutcome::LoggedIn);
        Snapin().Expand(server);
    }
    return server;
}

// Logs in past the console's nodes, so their tickets are untouched. The client's version is cut to
// its first two parts: 3.2.1 would be sent as 3.2.
QString TAdminServerWorld::ClientTicket(const QString& user)
{
    return FacadeProxy::Call(FacadeSession{QStringLiteral("embedded"), QString()}, SessionFacade::Login, user,
                             QString::fromLatin1(kDemoPassword), QStringLiteral("QorClient"),
                             ServerVersion().section(QLatin1Char('.'), 0, 1), std::nullopt)
        .Ticket;
}

Database& TAdminServerWorld::Db()
{
    return *m_database;
}

QStringList TAdminServerWorld::Calls() const
{
    return m_endpoint->Calls();
}

void TAdminServerWorld::RefuseNextLogin(int code)
{
    m_endpoint->RefuseNextLogin(code);
}

// A row with text "a" and further columns "b" and "c" gives "a|b|c" for the separator "|".
QStringList ResultRowTexts(const TScopeItem& node, const QString& separator)
{
    QStringList rows;
    for (int i = 0; i < node.ResultItems().Count(); ++i) {
        const TResultItem& row = node.ResultItems().At(i);
        rows << (QStringList{row.Text()} + row.SubItems()).join(separator);
    }
    return rows;
}

// The reference points into the node's own list, so it must not be kept when the rows are rebuilt.
TResultItem& Row(const TScopeItem& node, const QString& text)
{
    for (int i = 0; i < node.ResultItems().Count(); ++i)
        if (node.ResultItems().At(i).Text() == text)
            return node.ResultItems().At(i);
    throw Exception(QStringLiteral("no row %1").arg(text));
}

QStringList ChildTexts(const TScopeItem& node)
{
    QStringList texts;
    for (int i = 0; i < node.ScopeItems().Count(); ++i)
        texts << node.ScopeItems().At(i).Text();
    return texts;
}

QStringList RowCaptions(const TScopeItem& node)
{
    QStringList texts;
    for (int i = 0; i < node.ResultItems().Count(); ++i)
        texts << node.ResultItems().At(i).Text();
    return texts;
}

} // namespace qor::test
