#include "SilConnection.h"

#include "LoopbackPorts.h"
#include "ScriptedDialogs.h"
#include "SilDB2.h"
#include "SilStandIn.h"
#include "SilWire.h"
#include "SoapClient.h"
#include "SoapHttpServer.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>

namespace qor {
namespace {

using sil::ApiVersion;
using sil::SilCatalogue;
using sil::SilStandInOptions;
using sil::SilStandInServer;

const QString kWrongVersion = QStringLiteral("Wrong SIL api-server version (< 2.5).");
const QString kConnectionFailed = QStringLiteral("SIL server connection failed.");
const QString kNoSettings = QStringLiteral("SIL server-settings not found.");

std::unique_ptr<SilStandInServer> StandIn(std::optional<ApiVersion> version)
{
    SilStandInOptions options;
    options.apiVersion = version;
    return std::make_unique<SilStandInServer>(SilCatalogue::Demo(), options);
}

QString Unreachable()
{
    // Relies on nobody starting to listen on the free port between this call and the connection
    // attempt.
    return QStringLiteral("http://127.0.0.1:%1/x").arg(test::FreeLoopbackPort());
}

QStringList Texts(const test::ScriptedDialogs& dialogs)
{
    QStringList texts;
    for (const test::DialogCall& call : dialogs.Calls())
        texts.append(call.text);
    return texts;
}

// Both lambdas capture by value, because the service calls them after this function has returned
// and its arguments are gone. The draw ignores the range it is given, so callers must pass one
// that fits their list.
TZVSilService ServiceOf(const QString& urlList, bool randomize = false, int draw = 0, QString defaultEndpoint = {})
{
    return TZVSilService(
        [=] {
            return SilServerListAnswer{urlList, randomize};
        },
        std::move(defaultEndpoint), [draw](int) { return draw; });
}

TEST(SilServerListTest, RandomizeRotatesTheListByTheDraw)
{
    // Three entries are needed to tell the direction: a draw of 1 puts "b" first and moves "a" to
    // the end, while rotating the other way would give c, a, b. With two entries both would look
    // alike.
    const QString list = QStringLiteral("a\nb\nc");
    const QStringList expected[] = {{"a", "b", "c"}, {"b", "c", "a"}, {"c", "a", "b"}};
    for (int draw = 0; draw < 3; ++draw) {
        TZVSilService service = ServiceOf(list, true, draw);
        ASSERT_TRUE(service.LoadSilServerList(false));
        EXPECT_EQ(service.SilServerList(), expected[draw]) << draw;
    }
    // Without randomize the draw of 2 has no effect and the order stays as configured.
    TZVSilService ordered = ServiceOf(list, false, 2);
    ordered.LoadSilServerList(false);
    EXPECT_EQ(ordered.SilServerList(), expected[0]);
}

TEST(SilServerListTest, ListIsLoadedOnceAndKeepsEmptyLines)
{
    int asked = 0;
    TZVSilService service(
        [&] {
            ++asked;
            // The empty line in the middle is kept as an entry, but the line end after "b" does
            // not add a fourth one.
            return SilServerListAnswer{QStringLiteral("a\r\n\r\nb\r\n"), false};
        },
        {});

    service.LoadSilServerList(false);
    service.LoadSilServerList(false);

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(service.SilServerList(), (QStringList{"a", "", "b"}));
}

TEST(SilServerListTest, EmptyListWarnsOnlyWhenAskedAndStaysEmpty)
{
    test::ScriptedDialogs dialogs;
    // One answer for two loads: only the second call asks for the warning.
    dialogs.AnswerMessage(mrOk);
    int asked = 0;
    TZVSilService service(
        [&] {
            ++asked;
            return SilServerListAnswer{};
        },
        {});

    EXPECT_FALSE(service.LoadSilServerList(false));
    EXPECT_FALSE(service.LoadSilServerList(true));

    // An empty answer counts as loaded, so the second call warns without asking the source again.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Texts(dialogs), QStringList{kNoSettings});
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtWarning);
}

TEST(SilServerListTest, FailingSourceLeavesTheListEmptyForTheRun)
{
    int asked = 0;
    TZVSilService service(
        [&]() -> SilServerListAnswer {
            ++asked;
            throw Exception(QStringLiteral("server down"));
        },
        {});

    // The first failure reaches the caller. The second call returns false without trying the
    // source again, which is why asked stays at 1.
    EXPECT_THROW(service.LoadSilServerList(false), Exception);
    EXPECT_FALSE(service.LoadSilServerList(false));
    EXPECT_EQ(asked, 1);
}

struct ConnectCase {
    const char* name;
    std::vector<std::optional<ApiVersion>> servers; // nullopt inside: no version record
    bool unreachableFirst;
    bool showErrors;
    // An index into servers, not into the address list, which is one longer when unreachableFirst
    // is set.
    int connectedIndex; // -1: none
    // The expected messages in order; their number also sets how many answers are scripted.
    QStringList messages;
};

class SilConnectTest : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(SilConnectTest, ConnectsToTheFirstUsableServer)
{
    const ConnectCase& param = GetParam();
    // Holds the servers until the test ends, so that their addresses keep answering while the
    // service connects.
    std::vector<std::unique_ptr<SilStandInServer>> servers;
    QStringList urls;
    if (param.unreachableFirst)
        urls.append(Unreachable());
    for (const auto& version : param.servers) {
        servers.push_back(StandIn(version));
        urls.append(servers.back()->EndpointUrl());
    }
    test::ScriptedDialogs dialogs;
    for (int i = 0; i < param.messages.size(); ++i)
        dialogs.AnswerMessage(mrOk);
    TZVSilService service = ServiceOf(urls.join(QLatin1Char('\n')));

    const std::shared_ptr<SilDB2> proxy = service.ConnectSilService(param.showErrors);

    // Checked before the early return, so that cases without a connection verify their messages
    // too.
    EXPECT_EQ(Texts(dialogs), param.messages);
    if (param.connectedIndex < 0) {
        EXPECT_EQ(proxy, nullptr);
        return;
    }
    ASSERT_NE(proxy, nullptr);
    const QString expectedUrl = servers[size_t(param.connectedIndex)]->EndpointUrl();
    EXPECT_EQ(proxy->Url(), expectedUrl);
    EXPECT_EQ(service.CurrentSilUrl(), expectedUrl);
}

// "OldThenCurrent" expects no message: an old server is passed over silently when a later one will
// do. "OnlyOldServers" meets two old servers but expects the version message once, followed by the
// connection failure. "OnlyOldServersQuietly" shows that showErrors suppresses only the failure
// message, not the one about the version.
INSTANTIATE_TEST_SUITE_P(
    Servers, SilConnectTest,
    ::testing::Values(
        ConnectCase{"OldThenCurrent", {ApiVersion{0, 2, 4}, ApiVersion{0, 2, 5}}, false, true, 1, {}},
        ConnectCase{
            "OnlyOldServers", {ApiVersion{0, 2, 4}, ApiVersion{0, 1, 9}}, false, true, -1, {kWrongVersion, kConnectionFailed}},
        ConnectCase{"OnlyOldServersQuietly", {ApiVersion{0, 2, 4}}, false, false, -1, {kWrongVersion}},
        ConnectCase{"MajorThreeIsAccepted", {ApiVersion{0, 3, 0}}, false, true, 0, {}},
        ConnectCase{"NoVersionRecordIsAccepted", {std::nullopt}, false, true, 0, {}},
        ConnectCase{"UnreachableIsSkipped", {ApiVersion{0, 2, 6}}, true, true, 0, {}},
        ConnectCase{"NothingReachable", {}, true, true, -1, {kConnectionFailed}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SilConnectTest, EmptyEntryIsTheDefaultEndpointAndNoneConfiguredFails)
{
    const auto server = StandIn(ApiVersion{0, 2, 5});
    // The list "\n" holds a single empty entry, which stands for the default endpoint.
    TZVSilService configured = ServiceOf(QStringLiteral("\n"), false, 0, server->EndpointUrl());
    const auto proxy = configured.ConnectSilService(false);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->Url(), server->EndpointUrl());

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // Here the default endpoint is empty as well, so the same entry leads nowhere and the attempt
    // ends in the failure message.
    TZVSilService unconfigured = ServiceOf(QStringLiteral("\n"));
    EXPECT_EQ(unconfigured.ConnectSilService(true), nullptr);
    EXPECT_EQ(Texts(dialogs), QStringList{kConnectionFailed});
}

TEST(SilProxyTest, WsdlAddressSelectsTheServiceEndpoint)
{
    const auto server = StandIn(ApiVersion{0, 2, 5});
    // The proxy is given its address directly, so the empty server list does not matter; it also
    // outlives the temporary service that created it.
    const auto proxy = ServiceOf({}).CreateSilProxy(true, server->EndpointUrl() + QStringLiteral("?wsdl"));
    EXPECT_EQ(proxy->Url(), server->EndpointUrl());
    // A real call, showing that the address without "?wsdl" is one the server answers on.
    EXPECT_TRUE(proxy->getApiVersion().has_value());
}

TEST(SilProxyTest, VersionInfoListsUrlApiAndDataVersions)
{
    const auto server = StandIn(ApiVersion{7, 2, 5});
    const auto proxy = ServiceOf({}).CreateSilProxy(false, server->EndpointUrl());

    // The address shown is the one passed in, not the proxy's own.
    EXPECT_EQ(SilVersionInfoText(*proxy, QStringLiteral("http://here")),
              QStringLiteral("SIL Url:\r\n  http://here\r\n\r\nSIL API version: \r\n  2.5.7\r\n\r\n"
                             "SIL DATA version: \r\n  SIL, demo 1.0\r\n  FASS, demo 1.0\r\n"));
}

TEST(SilProxyTest, ArrayParametersTravelAsTheServicesArrayTypes)
{
    // Guards typed, which the server's handler fills and the test reads.
    std::mutex mutex;
    QStringList typed;
    SoapHttpServer server(QStringLiteral("/axis/services/SilDB2"), [&](const SoapCall& call) {
        const std::lock_guard lock(mutex);
        // Only parameters with members are recorded, so the plain false of the first call does not
        // show up in the expected list.
        for (const SoapValue& parameter : call.parameters)
            if (!parameter.Members().isEmpty())
                typed << call.operation + u' ' + parameter.Name() + u' ' + parameter.Type().name;
        return SoapValue::Array(QString(), {sil::kSilNamespace, QStringLiteral("Record")});
    });
    SilDB2 proxy(std::make_unique<SoapClient>(server.EndpointUrl(), sil::kSilNamespace),
                 QStringLiteral("http://default:8080/axis/services/SilDB2"));
    proxy.getNoneDrugArticlesByArticleNoList({QStringLiteral("740011")}, false);
    proxy.getShortInteractionsByInteractionIdList({7});
    // Taken only after both calls have returned; held during a call, it would block the handler
    // that has to answer it.
    const std::lock_guard lock(mutex);
    EXPECT_EQ(typed, QStringList({QStringLiteral("getNoneDrugArticlesByArticleNoList in0 ArrayOf_xsd_string"),
                                  QStringLiteral("getShortInteractionsByInteractionIdList in0 ArrayOf_xsd_int")}));
}

TEST(SilProxyTest, ServiceFaultRecordArrivesAsSilException)
{
    const auto server = StandIn(ApiVersion{0, 2, 5});
    const auto proxy = ServiceOf({}).CreateSilProxy(false, server->EndpointUrl());
    try {
        proxy->getInteractionsByDrugIdAgainstAll(SilCatalogue::DemoDrugId(19), QStringLiteral("D"));
        // Without this the test would pass when the service reports no fault at all.
        FAIL() << "no fault";
    } catch (const SilException& error) {
        EXPECT_EQ(error.ErrorCode(), 1);
    }
    // The helper returns an empty code both without a proxy and for an article number that yields
    // none.
    EXPECT_EQ(GetArticleAssortmentCode(nullptr, QStringLiteral("1")), QString());
    EXPECT_EQ(GetArticleAssortmentCode(proxy.get(), QStringLiteral("1")), QString());
}

} // namespace
} // namespace qor
