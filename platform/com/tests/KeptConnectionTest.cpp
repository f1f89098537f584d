#include "FacadeTestCertificate.h"
#include "FacadeTestEndpoint.h"
#include "HttpFacadeChannel.h"
#include "KeptConnectionServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::KeptConnectionServer;
using test::RequestFate;
using test::ScriptedEndpoint;
using test::TestCertificate;

class KeptConnectionTest : public ::testing::Test {
protected:
    KeptConnectionTest()
    {
        m_endpoint.On("Echo", [](const QCborArray& args) { return args; });
    }

    HttpFacadeChannel ChannelTo(const KeptConnectionServer& server, HttpChannelOptions options = {}) const
    {
        options.caFile = m_certificate.PemFile();
        const std::optional<HttpServerAddress> address = ParseHttpServerName(server.Name());
        if (!address)
            throw Exception("Bad test server name " + server.Name());
        return HttpFacadeChannel(*address, options);
    }

    ScriptedEndpoint m_endpoint;
    TestCertificate m_certificate;
};

TEST_F(KeptConnectionTest, ACallAfterTheServerClosedTheKeptConnectionGoesOutOnANewOne)
{
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        KeptConnectionServer server(m_endpoint, tls ? m_certificate.Certificate() : nullptr, m_certificate.Key());
        HttpFacadeChannel channel = ChannelTo(server);
        EXPECT_EQ(channel.Call("PatientFacade", "Echo", {1}), QCborArray{1});
        server.CloseKeptConnection();
        EXPECT_EQ(channel.Call("PatientFacade", "Echo", {2}), QCborArray{2});
        EXPECT_EQ(server.Connections(), 2);
        EXPECT_EQ(server.RequestsRead(), 2);
    }
}

TEST_F(KeptConnectionTest, AConnectionIdleBeyondTheLimitIsReplacedBeforeTheNextCall)
{
    const struct {
        const char* name;
        std::chrono::milliseconds limit;
        int connections;
    } cases[] = {{"no idle time allowed", std::chrono::milliseconds(0), 2},
                 {"the default limit", HttpChannelOptions().keepAliveIdleLimit, 1}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        KeptConnectionServer server(m_endpoint);
        HttpChannelOptions options;
        options.keepAliveIdleLimit = item.limit;
        HttpFacadeChannel channel = ChannelTo(server, options);
        channel.Call("PatientFacade", "Echo", {1});
        channel.Call("PatientFacade", "Echo", {2});
        EXPECT_EQ(server.Connections(), item.connections);
        EXPECT_EQ(server.RequestsRead(), 2);
    }
}

TEST_F(KeptConnectionTest, ASmallCallsRequestArrivesInOneSegment)
{
    KeptConnectionServer server(m_endpoint);
    HttpFacadeChannel channel = ChannelTo(server);
    for (const int call : {1, 2}) {
        SCOPED_TRACE(call == 1 ? "on a new connection" : "on the kept connection");
        EXPECT_EQ(channel.Call("PatientFacade", "Echo", {call}), QCborArray{call});
        EXPECT_EQ(server.SegmentsOfLastRequest(), 1);
    }
    EXPECT_EQ(server.Connections(), 1);
}

// Bigger than what the sockets buffer, so that the server resets the connection before the
// request is written whole.
QCborArray LargeArguments()
{
    return {QByteArray(32 * 1024 * 1024, 'x')};
}

TEST_F(KeptConnectionTest, ACallResetBeforeItsRequestWasWrittenWholeIsSentAgain)
{
    KeptConnectionServer server(m_endpoint);
    HttpFacadeChannel channel = ChannelTo(server);
    server.SetNextFate(RequestFate::ResetAfterHeaders);
    const QCborArray args = LargeArguments();
    EXPECT_EQ(channel.Call("PatientFacade", "Echo", args), args);
    EXPECT_EQ(server.HeadersRead(), 2);
    EXPECT_EQ(server.RequestsRead(), 1);
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(KeptConnectionTest, ACallResetAfterTheServerReadItIsReportedAndNotRepeated)
{
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        KeptConnectionServer server(m_endpoint, tls ? m_certificate.Certificate() : nullptr, m_certificate.Key());
        HttpFacadeChannel channel = ChannelTo(server);
        EXPECT_EQ(channel.Call("PatientFacade", "Echo", {1}), QCborArray{1});
        server.SetNextFate(RequestFate::ResetAfterRequest);
        try {
            channel.Call("PatientFacade", "Echo", {2});
            ADD_FAILURE() << "no exception";
        } catch (const EOleException& error) {
            EXPECT_EQ(error.ErrorCode(), kCallFailed);
            EXPECT_TRUE(error.Message().contains("may have been carried out")) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(server.Name())) << error.Message().toStdString();
        }
        EXPECT_EQ(server.RequestsRead(), 2);

        EXPECT_EQ(channel.Call("PatientFacade", "Echo", {3}), QCborArray{3});
        EXPECT_EQ(server.RequestsRead(), 3);
    }
}

} // namespace
} // namespace qor
