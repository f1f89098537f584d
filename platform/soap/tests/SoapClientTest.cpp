#include "LoopbackPorts.h"
#include "SoapClient.h"
#include "SoapHttpServer.h"
#include "SoapTestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace qor {
namespace {

using test::kNs;
const QString kPath = QStringLiteral("/services/Test");

// Echoes the first parameter's text with the operation's name; "fail" answers a fault.
SoapValue Echo(const SoapCall& call)
{
    if (call.operation == QLatin1String("fail"))
        throw SoapFault(QStringLiteral("soapenv:Server.userException"), QStringLiteral("refused"));
    if (call.operation == QLatin1String("crash"))
        throw std::runtime_error("handler broke");
    if (call.operation == QLatin1String("nothing"))
        return SoapValue::Nil({});
    return SoapValue::Text({}, call.operation + QLatin1Char(':') + call.parameters.value(0).TextValue());
}

class SoapClientTest : public ::testing::Test {
protected:
    SoapHttpServer m_server{kPath, Echo};
};

TEST_F(SoapClientTest, CallReturnsTheServiceResultAndKeepsTheConnection)
{
    SoapClient client(m_server.EndpointUrl(), kNs);

    EXPECT_EQ(client.Call(QStringLiteral("greet"), {SoapValue::Text(QStringLiteral("in0"), QStringLiteral("Åsa"))}).TextValue(),
              QStringLiteral("greet:Åsa"));
    EXPECT_TRUE(client.Call(QStringLiteral("nothing"), {}).IsNil());
    EXPECT_EQ(m_server.CallCount(), 2);
}

TEST_F(SoapClientTest, ServiceFaultsAndHandlerFailuresArriveAsFaults)
{
    SoapClient client(m_server.EndpointUrl(), kNs);

    try {
        client.Call(QStringLiteral("fail"), {});
        FAIL() << "no fault";
    } catch (const SoapFault& fault) {
        EXPECT_EQ(fault.FaultString(), QStringLiteral("refused"));
    }
    try {
        client.Call(QStringLiteral("crash"), {});
        FAIL() << "no fault";
    } catch (const SoapFault& fault) {
        EXPECT_EQ(fault.FaultCode(), QStringLiteral("soapenv:Server"));
        EXPECT_EQ(fault.FaultString(), QStringLiteral("handler broke"));
    }
}

TEST_F(SoapClientTest, WrongPathIsATransportErrorWithItsStatus)
{
    SoapClient client(QStringLiteral("http://127.0.0.1:%1/elsewhere").arg(m_server.Port()), kNs);
    try {
        client.Call(QStringLiteral("greet"), {});
        FAIL() << "no error";
    } catch (const SoapTransportError& error) {
        EXPECT_EQ(error.HttpStatus(), 404);
    }
}

TEST_F(SoapClientTest, ReplyOverTheLimitIsRefused)
{
    SoapClientOptions options;
    options.maxReplySize = 100;
    SoapClient client(m_server.EndpointUrl(), kNs, options);
    EXPECT_THROW(client.Call(QStringLiteral("greet"), {SoapValue::Text(QStringLiteral("in0"), QString(500, u'x'))}),
                 SoapTransportError);
}

TEST_F(SoapClientTest, MessageThatIsNoCallGetsAClientFault)
{
    httplib::Client raw("127.0.0.1", m_server.Port());
    const auto reply = raw.Post(kPath.toStdString(), "<nonsense/>", "text/xml");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
    try {
        ReadSoapResponse(QByteArray::fromStdString(reply->body));
        FAIL() << "no fault";
    } catch (const SoapFault& fault) {
        EXPECT_EQ(fault.FaultCode(), QStringLiteral("soapenv:Client"));
    }
}

// A server that is stopped right after it starts must not keep its thread listening.
TEST(SoapHttpServerTest, StopsAlsoRightAfterStarting)
{
    for (int round = 0; round < 200; ++round)
        SoapHttpServer server(kPath, Echo);
}

TEST(SoapClientAddressTest, AddressesThatAreNoHttpUrlsAreRefused)
{
    for (const char* address : {"", "ftp://host/x", "not a url", "http:///path", "http://user:pw@host/x"})
        EXPECT_THROW(SoapClient(QString::fromLatin1(address), kNs), SoapTransportError) << address;
}

TEST(SoapClientAddressTest, ServiceThatDoesNotListenIsATransportError)
{
    SoapClient client(QStringLiteral("http://127.0.0.1:%1/x").arg(test::FreeLoopbackPort()), kNs);
    try {
        client.Call(QStringLiteral("greet"), {});
        FAIL() << "no error";
    } catch (const SoapTransportError& error) {
        EXPECT_EQ(error.HttpStatus(), 0);
    }
}

} // namespace
} // namespace qor
