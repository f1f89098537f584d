/*
 * Sets up a server inside the bench process and logs a demo user in to it. One constructor opens a
 * SQLite file in the temporary folder, the other prepares a database handed in; both then open a
 * second connection for the bench and end in the same login. The login goes through the facade
 * like any client's, and its result is kept in the frame data, from which sessions are made.
 */
#include "EmbeddedSession.h"

#include "Database.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "Migrations.h"
#include "RegItem.h"
#include "SecretSeal.h"
#include "ServerEndpoint.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"

namespace qor::bench {

namespace {

const QString kPassword = QStringLiteral("bench-pw");

} // namespace

EmbeddedSession::EmbeddedSession(const QString& loginName)
{
    const QString path = m_folder.filePath(QStringLiteral("embedded.db"));
    m_endpoint = OpenEmbeddedServer(path, kPassword);
    m_database = std::make_unique<Database>(QStringLiteral("sqlite:") + path);
    Login(loginName);
}

EmbeddedSession::EmbeddedSession(const QString& loginName, std::unique_ptr<BenchDatabase> database)
    : m_serverDatabase(std::move(database))
{
    SetSecretKeyFile(m_folder.filePath(QStringLiteral("secrets.key")));
    // The order matters: the migrations create the tables that the demo data fills, and the
    // endpoint is made on the finished database.
    RunMigrations(*m_serverDatabase->Get(), ServerMigrations());
    InitServerDemo(*m_serverDatabase->Get(), DemoOptions{kPassword});
    m_endpoint = MakeServerEndpoint(m_serverDatabase->Get());
    m_database = std::make_unique<Database>(m_serverDatabase->Url());
    Login(loginName);
}

void EmbeddedSession::Login(const QString& loginName)
{
    // Registered before the call below, which finds the server by the name "embedded".
    SetEmbeddedEndpointFactory([endpoint = m_endpoint](const QString&) { return endpoint; });
    const LoginResult login = FacadeProxy::Call({.serverName = QStringLiteral("embedded")}, SessionFacade::Login, loginName,
                                                kPassword, QStringLiteral("QorClient"),
                                                ServerVersion().section(QLatin1Char('.'), 0, 1), std::nullopt);
    m_frameData.StartSession(QStringLiteral("embedded"), login);
    m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("root")));
}

// Defined here because the header only declares Database, and unique_ptr needs the complete type
// to delete it.
EmbeddedSession::~EmbeddedSession() = default;

} // namespace qor::bench
