#include "ClientFacadeEndpoint.h"

#include "FacadeConnections.h"
#include "FacadeWire.h"
#include "FailedCall.h"
#include "FrameDataServerFixture.h"
#include "FrameSetFacade.h"
#include "INSConnect.h"
#include "IntSrvObjects.h"
#include "IntSrvOperations.h"
#include "IntegrationBus.h"
#include "LinkSession.h"
#include "LinkTestSupport.h"
#include "MainForm.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qor {
namespace {

using test::HResultOf;
using test::ServerCode;

constexpr auto kIntSrvConnection = "client-facade-intsrv";
constexpr auto kClientConnection = "client-facade-client";
constexpr auto kOtherConnection = "client-facade-other";

// Answers every request with a reply one byte over what the bus carries.
class OversizedReplyEndpoint final : public FacadeEndpoint {
public:
    QByteArray Handle(const QByteArray&) override { return QByteArray(intbus::kMaxFacadeReplySize + 1, 'r'); }
};

// A session bus of the suite's own: the integration server's objects on one connection, the
// client's link on another, the client's session on the suite's embedded demo server.
class ClientFacadeEndpointTest : public test::FrameDataServerTest {
protected:
    static void SetUpTestSuite()
    {
        FrameDataServerTest::SetUpTestSuite();
        s_bus.emplace();
    }
    static void TearDownTestSuite()
    {
        s_bus.reset();
        FrameDataServerTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        if (s_bus->Address().isEmpty())
            GTEST_SKIP() << "dbus-daemon could not be started";
        QDBusConnection intSrvBus = Bus(kIntSrvConnection);
        m_form.emplace(intSrvBus);
        ASSERT_TRUE(RegisterIntSrvObjects(intSrvBus, *m_form, &*m_form));
        m_endpoint.emplace(intSrvBus, *m_form);
    }
    void TearDown() override
    {
        m_link.reset();
        m_endpoint.reset();
        m_form.reset();
        for (const char* name : {kIntSrvConnection, kClientConnection, kOtherConnection})
            QDBusConnection::disconnectFromBus(QLatin1String(name));
    }

    static QDBusConnection Bus(const char* name) { return QDBusConnection::connectToBus(s_bus->Address(), QLatin1String(name)); }

    // The client linked to the integration server, with or without a session.
    void LinkClient()
    {
        m_link.emplace(Bus(kClientConnection), m_host, nullptr, QLatin1String(intbus::kIntSrvProgram));
        m_link->Start();
        ASSERT_TRUE(m_link->IsConnected());
        ASSERT_EQ(m_form->ClientName(), Bus(kClientConnection).baseService());
    }
    void LinkClientWithSession()
    {
        StartSessionAs(QStringLiteral("anna"));
        LinkClient();
    }

    // A request sent to the client's callback object as the connection's program sends it.
    static QDBusMessage SendToClient(const char* connection, const QByteArray& request)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(Bus(kClientConnection).baseService(),
                                                           QLatin1String(intbus::kMainClientPath),
                                                           QLatin1String(intbus::kMainClientInterface),
                                                           QLatin1String(intbus::kFacadeCallMember));
        call.setArguments({request});
        return CallServingEvents(Bus(connection), call);
    }

    // The integration facade's GetUnit of the session's unit.
    QByteArray UnitRequest() const
    {
        return EncodeRequest(IntSrvFacade::GetUnit.CoClass(), IntSrvFacade::GetUnit.Name(),
                             {m_frameData.Ticket(), m_frameData.UnitID()});
    }
    // The same with a text argument that pads it to the size asked for, 64 KiB or more.
    QByteArray UnitRequestOfSize(qsizetype size) const
    {
        const auto encode = [this](qsizetype padding) {
            return EncodeRequest(IntSrvFacade::GetUnit.CoClass(), IntSrvFacade::GetUnit.Name(),
                                 {m_frameData.Ticket(), m_frameData.UnitID(), QString(padding, u'p')});
        };
        // Such a text takes four bytes more of length than an empty one.
        QByteArray request = encode(size - encode(0).size() - 4);
        EXPECT_EQ(request.size(), size);
        return request;
    }

    QByteArray Forward(const QByteArray& request) { return m_endpoint->Handle(request); }
    // The forwarded request fails with the HRESULT and a text that tells the problem.
    void ExpectForwardFails(const QByteArray& request, quint32 hresult, const char* problem)
    {
        try {
            DecodeResponse(Forward(request));
            ADD_FAILURE() << "the request was answered";
        } catch (const EOleException& error) {
            EXPECT_EQ(error.ErrorCode(), hresult);
            EXPECT_TRUE(error.Message().contains(QLatin1String(problem))) << error.what();
        }
    }

    static inline std::optional<test::PrivateSessionBus> s_bus;
    test::IdleLinkHost m_host;
    std::optional<TMainForm> m_form;
    std::optional<TClientFacadeEndpoint> m_endpoint;
    std::optional<TZVINSConnect> m_link;
};

TEST_F(ClientFacadeEndpointTest, AForwardedRequestGetsTheReplyOfTheClientsEmbeddedServer)
{
    LinkClientWithSession();
    TZVLinkSession linkSession;
    const QString ticket = linkSession.TicketFor(m_frameData);
    ASSERT_FALSE(ticket.isEmpty());
    const QByteArray request = EncodeRequest(IntSrvFacade::GetUnit.CoClass(), IntSrvFacade::GetUnit.Name(),
                                             {ticket, m_frameData.UnitID()});
    Calls().Forget();
    const QCborArray forwarded = DecodeResponse(Forward(request));
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetUnit")), 1) << "the client's embedded server answered";
    EXPECT_EQ(forwarded, DecodeResponse(Calls().Handle(request)));

    // The server's checks apply to every forwarded request: the link's session reads the
    // integration facade only, and a ticket of no session is refused.
    const struct {
        const char* name;
        QByteArray request;
        quint32 hresult;
    } refused[] = {
        {"outside the integration facade",
         EncodeRequest(FrameSetFacade::GetUnit.CoClass(), FrameSetFacade::GetUnit.Name(), {ticket, m_frameData.UnitID()}),
         ServerCode(15)},
        {"no session's ticket",
         EncodeRequest(IntSrvFacade::GetUnit.CoClass(), IntSrvFacade::GetUnit.Name(), {QStringLiteral("nobody"), 1}),
         ServerCode(kSessionNotFoundCode)},
    };
    for (const auto& item : refused)
        EXPECT_EQ(HResultOf([&] { DecodeResponse(Forward(item.request)); }), item.hresult) << item.name;
}

TEST_F(ClientFacadeEndpointTest, TheClientAnswersOnlyTheLinkedIntegrationServerAndRequestsWithinTheLimit)
{
    LinkClientWithSession();
    const QByteArray atLimit = UnitRequestOfSize(intbus::kMaxFacadeRequestSize);
    const QByteArray overLimit = UnitRequestOfSize(intbus::kMaxFacadeRequestSize + 1);
    const struct {
        const char* name;
        const char* connection;
        QByteArray request;
        bool answered;
    } cases[] = {
        {"the linked server, a request of the limit", kIntSrvConnection, atLimit, true},
        {"another program", kOtherConnection, atLimit, false},
        {"the linked server, a request one byte over the limit", kIntSrvConnection, overLimit, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Calls().Forget();
        const QDBusMessage reply = SendToClient(item.connection, item.request);
        if (item.answered) {
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
            EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetUnit")), 1);
        } else {
            EXPECT_EQ(reply.errorName(), QLatin1String(intbus::kErrorRefused));
            EXPECT_EQ(Calls().CallCount(), 0);
        }
    }
}

// The client answers the server it subscribed to, not whoever holds the server's name later.
TEST_F(ClientFacadeEndpointTest, ANewOwnerOfTheIntegrationServersNameIsRefused)
{
    LinkClientWithSession();
    ASSERT_TRUE(Bus(kIntSrvConnection).unregisterService(QLatin1String(intbus::kIntSrvService)));
    ASSERT_TRUE(Bus(kOtherConnection).registerService(QLatin1String(intbus::kIntSrvService)));
    const QDBusMessage reply = SendToClient(kOtherConnection, UnitRequest());
    EXPECT_EQ(reply.errorName(), QLatin1String(intbus::kErrorRefused));
    EXPECT_EQ(Calls().CallCount(), 0);
}

TEST_F(ClientFacadeEndpointTest, WithoutAClientThatCanAnswerTheRequestFailsAsServerUnavailable)
{
    const QByteArray request = EncodeRequest(IntSrvFacade::GetExtModules.CoClass(), IntSrvFacade::GetExtModules.Name(),
                                             {QStringLiteral("ticket")});
    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* problem;
    } cases[] = {
        {"no client subscribed", [] {}, "Qor is not connected"},
        {"the subscribed client left the bus",
         [this] {
             const QString gone = Bus(kOtherConnection).baseService();
             QDBusConnection::disconnectFromBus(QLatin1String(kOtherConnection));
             m_form->Subscribe(gone);
         },
         "could not be reached"},
        {"a client on no embedded server", [this] { LinkClient(); }, "does not run on an embedded server"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        item.arrange();
        ExpectForwardFails(request, kServerUnavailable, item.problem);
    }
}

// The integration server sends no request the client would refuse for its size.
TEST_F(ClientFacadeEndpointTest, ARequestOverTheLimitIsNotSent)
{
    LinkClientWithSession();
    ExpectForwardFails(UnitRequestOfSize(intbus::kMaxFacadeRequestSize + 1), kCallFailed, "larger than");
    EXPECT_EQ(Calls().CallCount(), 0);
}

// A reply the bus cannot carry is not sent: the integration server gets an error and the client
// answers the next request.
TEST_F(ClientFacadeEndpointTest, AReplyOverTheLimitFailsAndTheClientGoesOn)
{
    LinkClientWithSession();
    const std::shared_ptr<FacadeEndpoint> suiteServer(std::shared_ptr<void>(), &Calls());
    SetEmbeddedEndpointFactory([](const QString&) { return std::make_shared<OversizedReplyEndpoint>(); });
    const QByteArray request = UnitRequest();
    ExpectForwardFails(request, kServerUnavailable, "reply is larger than");
    SetEmbeddedEndpointFactory([suiteServer](const QString&) { return suiteServer; });
    EXPECT_NO_THROW(DecodeResponse(Forward(request)));
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetUnit")), 1);
}

} // namespace
} // namespace qor
