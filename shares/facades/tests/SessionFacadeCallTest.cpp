/*
 * Checks how facade calls become requests and how replies and errors come back to the caller,
 * without a real server. SetUp installs a scripted endpoint through the embedded endpoint factory;
 * a test makes its call and then inspects the requests the endpoint recorded. The factory outlives
 * a single test, so TearDown has to clear it.
 */
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "FacadeTestData.h"
#include "FacadeTestEndpoint.h"
#include "FacadeWire.h"
#include "SessionFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ScriptedEndpoint;

class SessionFacadeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda holds its own shared pointer to the endpoint the tests inspect, and returns
        // it whatever name it is asked for.
        SetEmbeddedEndpointFactory([endpoint = m_endpoint](const QString&) { return endpoint; });
        // The three ids differ, so results read in the wrong order show up in the login test.
        m_endpoint->On("Login",
                       [](const QCborArray&) { return QCborArray{"T-1f2e", 101, 202, 303, "Helse Nord", "anna.berg", 2}; });
        m_endpoint->On("Logout", [](const QCborArray&) { return QCborArray{}; });
        m_endpoint->On("ChangePassword", [](const QCborArray&) { return QCborArray{}; });
    }
    void TearDown() override { SetEmbeddedEndpointFactory(nullptr); }

    // Throws because the ASSERT macros work only in functions returning void; GoogleTest reports
    // the exception as a failure.
    FacadeRequest OnlyRequest() const
    {
        const std::vector<FacadeRequest> requests = m_endpoint->Requests();
        if (requests.size() != 1)
            throw Exception(QStringLiteral("%1 requests instead of 1").arg(requests.size()));
        return requests.front();
    }

    // GoogleTest builds a new fixture for each test, so the recorded requests start out empty.
    std::shared_ptr<ScriptedEndpoint> m_endpoint = std::make_shared<ScriptedEndpoint>();
};

TEST_F(SessionFacadeTest, LoginSendsItsArgumentsInOrderAndReadsEveryResult)
{
    const LoginResult login = FacadeProxy::Call({.serverName = "embedded"}, SessionFacade::Login, "anna", "s3cret", "QorClient",
                                                "2.1", std::nullopt);

    const FacadeRequest request = OnlyRequest();
    EXPECT_EQ(request.coClass, "SessionFacade");
    EXPECT_EQ(request.operation, "Login");
    // Five arguments were passed but four are sent: the trailing std::nullopt adds nothing.
    EXPECT_EQ(request.args, (QCborArray{"anna", "s3cret", "QorClient", "2.1"}));
    EXPECT_EQ(login.Ticket, "T-1f2e");
    EXPECT_EQ(login.UserID, 101);
    EXPECT_EQ(login.UserDataID, 202);
    EXPECT_EQ(login.UnitID, 303);
    EXPECT_EQ(login.CustomerInfo, "Helse Nord");
    EXPECT_EQ(login.LoginName, "anna.berg");
    EXPECT_EQ(login.AdminLevel, 2);
}

TEST_F(SessionFacadeTest, LogoutSendsTheTicket)
{
    FacadeProxy::Call({"embedded", "T-1f2e"}, SessionFacade::Logout);
    const FacadeRequest request = OnlyRequest();
    EXPECT_EQ(request.operation, "Logout");
    // The ticket comes from the connection, not from an argument of the call.
    EXPECT_EQ(request.args, QCborArray{"T-1f2e"});
}

TEST_F(SessionFacadeTest, ChangePasswordSendsNameOldAndNewWithoutATicket)
{
    FacadeProxy::Call({.serverName = "embedded"}, SessionFacade::ChangePassword, "anna", "old-pw", "new-pw");
    const FacadeRequest request = OnlyRequest();
    EXPECT_EQ(request.operation, "ChangePassword");
    EXPECT_EQ(request.args, (QCborArray{"anna", "old-pw", "new-pw"}));
}

TEST_F(SessionFacadeTest, AServerErrorReachesTheCaller)
{
    // Takes the place of the reply from SetUp. The return type is spelled out because the body has
    // no return statement to deduce it from.
    m_endpoint->On("Login", [](const QCborArray&) -> QCborArray { RaiseFacadeError(193); });
    try {
        FacadeProxy::Call({.serverName = "embedded"}, SessionFacade::Login, "anna", "old", "QorClient", "2.1", std::nullopt);
        FAIL() << "no exception";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), 193);
        EXPECT_EQ(error.Message(), "Password has expired");
    }
}

TEST_F(SessionFacadeTest, ALoginReplyShortOfResultsIsAProtocolError)
{
    // Six results instead of seven; counted from 0, the missing admin level is result 6.
    m_endpoint->On("Login", [](const QCborArray&) { return QCborArray{"T-1", 1, 2, 3, "info", "anna"}; });
    try {
        FacadeProxy::Call({.serverName = "embedded"}, SessionFacade::Login, "anna", "pw", "QorClient", "2.1", std::nullopt);
        FAIL() << "no exception";
    } catch (const FacadeProtocolError& error) {
        EXPECT_TRUE(error.Message().contains("result 6")) << error.what();
    }
}

TEST_F(SessionFacadeTest, AnUnknownServerNameFailsBeforeAnyRequest)
{
    EXPECT_THROW(FacadeProxy::Call({.serverName = "no such server"}, SessionFacade::Logout), EOleException);
    // Logout has a scripted reply, so the empty list shows that the call never reached the
    // endpoint.
    EXPECT_TRUE(m_endpoint->Requests().empty());
}

TEST_F(SessionFacadeTest, TheProxyBaseCallsItsCoClassOnItsServer)
{
    const FacadeProxy proxy("ReportFacade", "embedded:/reports");
    EXPECT_EQ(proxy.CoClass(), "ReportFacade");
    EXPECT_EQ(proxy.ServerName(), "embedded:/reports");
    // Replies with the number of arguments received, so 3 shows that Invoke passes on its three
    // and adds none.
    m_endpoint->On("Count", [](const QCborArray& args) { return QCborArray{args.size()}; });

    EXPECT_EQ(proxy.Invoke("Count", {"ticket", 1, 2}), QCborArray{3});
    const FacadeRequest request = OnlyRequest();
    EXPECT_EQ(request.coClass, "ReportFacade");
    EXPECT_EQ(request.operation, "Count");
}

} // namespace
} // namespace qor
