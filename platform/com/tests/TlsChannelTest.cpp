#include "FacadeTestCertificate.h"
#include "FacadeTestData.h"
#include "FacadeTestServer.h"
#include "FacadeWire.h"
#include "HttpFacadeChannel.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TestCertificate;
using test::TestHttpServer;

void Echo(const httplib::Request& request, httplib::Response& response)
{
    const FacadeRequest decoded = DecodeRequest(QByteArray::fromStdString(request.body));
    response.set_content(EncodeResult(decoded.args).toStdString(), "application/cbor");
}

QCborArray CallThrough(const QString& serverName, const QString& caFile)
{
    HttpChannelOptions options;
    options.caFile = caFile;
    HttpFacadeChannel channel(*ParseHttpServerName(serverName), options);
    return channel.Call("SessionFacade", "Echo", {"over TLS"});
}

class TlsChannelTest : public ::testing::Test {
protected:
    QString Plain() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.Port()); }

    TestCertificate m_certificate;
    TestCertificate m_otherHostCertificate{"127.0.0.2"};
    TestHttpServer m_server{Echo, m_certificate.Certificate(), m_certificate.Key()};
};

TEST_F(TlsChannelTest, AServerTrustedThroughTheCaFileAnswers)
{
    EXPECT_EQ(CallThrough(m_server.Name(), m_certificate.PemFile()), QCborArray{"over TLS"});
}

TEST_F(TlsChannelTest, ConnectionsThatCannotBeTrustedFail)
{
    const struct {
        const char* name;
        QString serverName;
        QString caFile;
        quint32 hresult;
        const char* problem;
    } cases[] = {
        {"system store only", m_server.Name(), "", kServerNotTrusted, "not trusted"},
        {"CA of another host", m_server.Name(), m_otherHostCertificate.PemFile(), kServerNotTrusted, "not trusted"},
        {"missing CA file", m_server.Name(), "/nonexistent/qor-ca.pem", kSecureConnectionFailed, "/nonexistent/qor-ca.pem"},
        {"plain HTTP to a TLS server", Plain(), "", kCallFailed, "lost"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        try {
            CallThrough(item.serverName, item.caFile);
            ADD_FAILURE() << "the call succeeded";
        } catch (const EOleException& error) {
            EXPECT_EQ(error.ErrorCode(), item.hresult);
            EXPECT_TRUE(error.Message().contains(item.problem)) << error.what();
            EXPECT_TRUE(error.Message().contains(item.serverName)) << error.what();
        }
    }
}

TEST(TlsChannel, ACertificateForAnotherAddressIsRefusedEvenWhenTrusted)
{
    const TestCertificate otherHost("127.0.0.2");
    TestHttpServer server(Echo, otherHost.Certificate(), otherHost.Key());
    try {
        CallThrough(server.Name(), otherHost.PemFile());
        FAIL() << "the call succeeded";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kServerNotTrusted);
        EXPECT_TRUE(error.Message().contains("does not name this host")) << error.what();
    }
}

TEST(TlsChannel, HttpsToAPlainServerFailsTheHandshake)
{
    TestHttpServer server(Echo);
    try {
        CallThrough("https://" + server.Name(), "");
        FAIL() << "the call succeeded";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kSecureConnectionFailed);
        EXPECT_TRUE(error.Message().contains(server.Name())) << error.what();
    }
}

} // namespace
} // namespace qor
