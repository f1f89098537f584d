/*
 * Checks how a server name is turned into a channel: host and port names give HTTP channels,
 * "embedded" names give a channel to an endpoint made by the installed factory. The fixture
 * installs a factory whose endpoints report their own path and whose calls are logged, so a test
 * sees both which endpoint answered and how often one was made. Factory and channels are
 * process-wide state, which is why the fixture clears the factory after each test.
 */
#include "FacadeConnections.h"
#include "FacadeTestData.h"
#include "FacadeTestEndpoint.h"
#include "FacadeWire.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace qor {
namespace {

using test::ScriptedEndpoint;

TEST(HttpServerNames, ParseIntoHostPortAndScheme)
{
    // The canonical text differs from the input where letter case does: scheme and host come out
    // in lower case. An IPv6 host loses its brackets in the host field and gets them back in the
    // text, where they keep its colons apart from the port's.
    const struct {
        const char* name;
        QString host;
        int port;
        bool secure;
        const char* canonical;
    } cases[] = {
        {"db01:8080", "db01", 8080, false, "db01:8080"},
        {"10.1.2.3:1", "10.1.2.3", 1, false, "10.1.2.3:1"},
        {"https://Records.Example.org:65535", "records.example.org", 65535, true, "https://records.example.org:65535"},
        {"HTTPS://host-1:443", "host-1", 443, true, "https://host-1:443"},
        {"[::1]:9000", "::1", 9000, false, "[::1]:9000"},
        {"https://[fe80::1:2]:443", "fe80::1:2", 443, true, "https://[fe80::1:2]:443"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const std::optional<HttpServerAddress> address = ParseHttpServerName(item.name);
        ASSERT_TRUE(address.has_value());
        EXPECT_EQ(address->host, item.host);
        EXPECT_EQ(address->port, item.port);
        EXPECT_EQ(address->secure, item.secure);
        EXPECT_EQ(address->ToString(), item.canonical);
    }
}

TEST(HttpServerNames, OtherFormsAreNotHttpNames)
{
    const char* const refused[] = {
        "",
        "host",
        "host:",
        ":80",
        "host:0",
        "host:65536",
        "host:123456",
        "host:80/facade",
        "http://host:80",
        "ftp://host:21",
        "https://host",
        "-host:80",
        "host-:80",
        "ho st:80",
        "user@host:80",
        "[::1]",
        "::1:80",
    };
    for (const char* name : refused)
        EXPECT_FALSE(ParseHttpServerName(name).has_value()) << name;
}

// Counts the endpoints it makes, per path.
class CountingFactory {
public:
    std::shared_ptr<FacadeEndpoint> operator()(const QString& path)
    {
        m_paths->push_back(path);
        auto endpoint = std::make_shared<ScriptedEndpoint>();
        // Each endpoint answers with the path it was made for, so a reply identifies the endpoint
        // that gave it.
        endpoint->On("Where", [path](const QCborArray&) { return QCborArray{path}; });
        return endpoint;
    }
    // Shared because installing the factory copies this object; the copy and the fixture's own
    // member must write to the same list.
    std::shared_ptr<std::vector<QString>> m_paths = std::make_shared<std::vector<QString>>();
};

class FacadeConnectionsTest : public ::testing::Test {
protected:
    void SetUp() override { SetEmbeddedEndpointFactory(m_factory); }
    void TearDown() override { SetEmbeddedEndpointFactory(nullptr); }

    static QString PathOf(const QString& serverName)
    {
        // Looks the channel up anew on each call, so it goes through the same name handling and
        // sharing as any other caller.
        return ArgString(CreateFacadeChannel(serverName)->Call("Probe", "Where", {}), 0, FacadeItem::Result);
    }

    CountingFactory m_factory;
};

TEST_F(FacadeConnectionsTest, EmbeddedNamesReachTheEndpointOfTheirPath)
{
    EXPECT_EQ(PathOf("embedded"), "");
    EXPECT_EQ(PathOf("embedded:/var/lib/qor/demo"), "/var/lib/qor/demo");
    // Only the first colon ends the prefix; the one after the drive letter stays in the path.
    EXPECT_EQ(PathOf("embedded:C:\\Data"), "C:\\Data");
}

TEST_F(FacadeConnectionsTest, AnEmbeddedEndpointIsMadeOncePerPath)
{
    const auto first = CreateFacadeChannel("embedded");
    // Surrounding spaces, letter case and a colon with nothing after it make no difference: these
    // names all mean the empty path.
    EXPECT_EQ(CreateFacadeChannel("embedded"), first);
    EXPECT_EQ(CreateFacadeChannel("  Embedded "), first);
    EXPECT_EQ(CreateFacadeChannel("EMBEDDED:"), first);
    const auto other = CreateFacadeChannel("embedded:/srv/a");
    EXPECT_NE(other, first);
    EXPECT_EQ(CreateFacadeChannel("embedded:/srv/a"), other);
    // Six lookups made two endpoints, one for each distinct path.
    EXPECT_EQ(*m_factory.m_paths, (std::vector<QString>{"", "/srv/a"}));
}

TEST_F(FacadeConnectionsTest, ANewFactoryMakesNewEndpoints)
{
    // Holding the old channel keeps its address in use, so the new one cannot compare equal by
    // reusing it.
    const auto old = CreateFacadeChannel("embedded:/srv/a");
    CountingFactory replacement;
    // Installing a factory also drops the endpoints made by the one before, otherwise the next
    // lookup would return the old channel.
    SetEmbeddedEndpointFactory(replacement);
    EXPECT_NE(CreateFacadeChannel("embedded:/srv/a"), old);
    EXPECT_EQ(*replacement.m_paths, std::vector<QString>{"/srv/a"});
}

// The endpoint handed out for an embedded name is the one its channel calls, made once.
TEST_F(FacadeConnectionsTest, TheEndpointOfAnEmbeddedNameIsTheOneItsChannelCalls)
{
    const std::shared_ptr<FacadeEndpoint> endpoint = EmbeddedFacadeEndpoint(" Embedded:/srv/a ");
    ASSERT_NE(endpoint, nullptr);
    EXPECT_EQ(EmbeddedFacadeEndpoint("embedded:/srv/a"), endpoint);
    EXPECT_EQ(PathOf("embedded:/srv/a"), "/srv/a");
    // Calls the endpoint directly with an encoded request, without a channel, and gets the same
    // answer.
    EXPECT_EQ(DecodeResponse(endpoint->Handle(EncodeRequest("Probe", "Where", {}))), QCborArray{"/srv/a"});
    EXPECT_EQ(*m_factory.m_paths, std::vector<QString>{"/srv/a"});

    // A name that is not embedded gives null, even one no channel could be made for. An embedded
    // name without a factory throws instead, as the last check shows.
    for (const char* name : {"db01:8080", "https://db01:443", "server01", ""})
        EXPECT_EQ(EmbeddedFacadeEndpoint(name), nullptr) << name;
    SetEmbeddedEndpointFactory(nullptr);
    EXPECT_THROW(EmbeddedFacadeEndpoint("embedded"), EOleException);
}

struct ServerNameFailure {
    const char* name;
    // Runs just before the lookup and sets the factory the case needs; it is empty where the name
    // alone decides.
    std::function<void()> arrange;
    QString serverName;
    const char* problem;
};

TEST_F(FacadeConnectionsTest, NamesWithoutAServerRaiseServerUnavailable)
{
    // The cases run in order on the same process-wide factory. The first two fail on the form of
    // the name, and each later one installs its own factory or none, so it does not depend on what
    // the case before left behind.
    const ServerNameFailure cases[] = {
        {"unknown form", [] {}, "server01", "Unknown server name \"server01\""},
        {"path form", [] {}, "/srv/qor", "Unknown server name \"/srv/qor\""},
        {"no factory", [] { SetEmbeddedEndpointFactory(nullptr); }, "embedded", "no embedded server"},
        {"factory without endpoint", [] { SetEmbeddedEndpointFactory([](const QString&) { return nullptr; }); }, "embedded:/x",
         "embedded:/x could not be started"},
        {"factory that throws",
         [] {
             // The text of the factory's exception has to reach the caller, inside an error with
             // the server-unavailable code.
             SetEmbeddedEndpointFactory(
                 [](const QString&) -> std::shared_ptr<FacadeEndpoint> { throw std::runtime_error("database locked"); });
         },
         "embedded:/y", "database locked"},
    };
    for (const ServerNameFailure& item : cases) {
        SCOPED_TRACE(item.name);
        item.arrange();
        try {
            CreateFacadeChannel(item.serverName);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "a channel was made";
        } catch (const EOleException& error) {
            EXPECT_EQ(error.ErrorCode(), kServerUnavailable);
            EXPECT_TRUE(error.Message().contains(item.problem)) << error.what();
        }
    }
}

TEST_F(FacadeConnectionsTest, AFailedStartIsTriedAgainOnTheNextCall)
{
    int attempts = 0;
    SetEmbeddedEndpointFactory([&attempts](const QString&) -> std::shared_ptr<FacadeEndpoint> {
        // The first attempt throws and the second succeeds. A count of 2 proves that the failure
        // was not remembered as the result for this path.
        if (++attempts == 1)
            throw std::runtime_error("not yet");
        return std::make_shared<ScriptedEndpoint>();
    });
    EXPECT_THROW(CreateFacadeChannel("embedded"), EOleException);
    EXPECT_NE(CreateFacadeChannel("embedded"), nullptr);
    EXPECT_EQ(attempts, 2);
}

TEST(FacadeConnections, HttpChannelsAreSharedPerServer)
{
    const auto first = CreateFacadeChannel("127.0.0.1:45001");
    EXPECT_NE(dynamic_cast<HttpFacadeChannel*>(first.get()), nullptr);
    EXPECT_EQ(CreateFacadeChannel(" 127.0.0.1:45001 "), first);
    EXPECT_NE(CreateFacadeChannel("127.0.0.1:45002"), first);
    // The scheme is part of what identifies a server: the same host and port over https gets a
    // channel of its own.
    EXPECT_NE(CreateFacadeChannel("https://127.0.0.1:45001"), first);
    EXPECT_EQ(CreateFacadeChannel("HTTPS://Records:443"), CreateFacadeChannel("https://records:443"));

    // Setting the options, even to their defaults, makes later lookups build new channels; a
    // shared one would go on with the options it was made with.
    SetHttpChannelOptions({});
    EXPECT_NE(CreateFacadeChannel("127.0.0.1:45001"), first);
}

} // namespace
} // namespace qor
