/*
 * Runs address book tests against one embedded server per suite. The suite setup opens a database
 * in a temporary folder and installs a factory that answers its endpoint; each test then logs in
 * through that endpoint and logs out in TearDown. Sessions are per test, but what a test stores
 * stays for the later tests of the suite.
 */
#include "AddressBookFixture.h"

#include "FacadeConnections.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "RegItem.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"

#include <QTemporaryDir>
#include <optional>

namespace qor::test {

namespace {

constexpr auto kPassword = "addressbook-pw";

struct SuiteServer {
    QTemporaryDir folder;
    QString serverName = QStringLiteral("embedded:") + folder.filePath(QStringLiteral("addresses.db"));
};

// The optional lets the suite end delete the folder instead of process exit; it must be filled
// before StartSessionAs reads it.
std::optional<SuiteServer>& Suite()
{
    static std::optional<SuiteServer> suite;
    return suite;
}

} // namespace

void AddressBookTest::SetUpTestSuite()
{
    SuiteServer& suite = Suite().emplace();
    std::shared_ptr<FacadeEndpoint> endpoint = OpenEmbeddedServer(suite.folder.filePath(QStringLiteral("addresses.db")),
                                                                  QString::fromLatin1(kPassword));
    // The lambda's shared pointer keeps the endpoint alive after this function returns.
    SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
}

void AddressBookTest::TearDownTestSuite()
{
    // The factory goes first, dropping its hold on the endpoint before the database folder is
    // deleted.
    SetEmbeddedEndpointFactory(nullptr);
    Suite().reset();
}

void AddressBookTest::StartSessionAs(const QString& user)
{
    const QString& server = Suite()->serverName;
    // The version is cut to its first two parts: "4.2.7" would be sent as "4.2".
    const LoginResult login = FacadeProxy::Call({.serverName = server}, SessionFacade::Login, user,
                                                QString::fromLatin1(kPassword), QStringLiteral("QorClient"),
                                                ServerVersion().section('.', 0, 1), std::nullopt);
    m_frameData.StartSession(server, login);
    m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("root")));
}

void AddAutoCorrection(TZVFrameData& frameData, const QString& keySequence, const QString& substitute)
{
    std::unique_ptr<DataSet> corrections = FacadeProxy::Call(frameData.Facade(), FrameSetFacade::GetAutoCorrections);
    corrections->Append();
    corrections->FieldByName(QStringLiteral("UserID")).SetAsInteger(frameData.LoginUser().ID());
    corrections->FieldByName(QStringLiteral("KeySequence")).SetAsString(keySequence);
    corrections->FieldByName(QStringLiteral("Substitute")).SetAsString(substitute);
    corrections->Post();
    EXPECT_EQ(FacadeProxy::Call(frameData.Facade(), FrameSetFacade::SaveAutoCorrections, *corrections), 1);
}

void AddressBookTest::TearDown()
{
    // A test may have ended its session itself.
    if (m_frameData.InSession()) {
        FacadeProxy::Call(m_frameData.Facade(), SessionFacade::Logout);
        m_frameData.EndSession();
    }
}

} // namespace qor::test
