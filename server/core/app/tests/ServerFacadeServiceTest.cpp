#include "CallContext.h"
#include "Database.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "QtPrinters.h"
#include "ServerEndpoint.h"
#include "ServerFacadeService.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "SessionStore.h"

#include <future>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A call that waits in its handler until released, and says when it got there.
struct HeldCall {
    std::promise<void> arrived;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

    FacadeHandler Handler()
    {
        return [this](CallContext&, const QCborArray&) {
            arrived.set_value();
            released.wait();
            return QCborArray{"held"};
        };
    }
};

class ServerFacadeServiceTest : public test::BackendTest {
protected:
    std::future<QCborArray> Submit(ServerFacadeService& service, const char* operation, const QCborArray& args)
    {
        auto reply = std::make_shared<std::promise<QCborArray>>();
        std::future<QCborArray> result = reply->get_future();
        service.Submit(EncodeRequest("Probe", operation, args),
                       [reply](QByteArray bytes) { reply->set_value(DecodeResponse(bytes)); });
        return result;
    }
};

// One worker of each kind: a call holding the database worker does not hold up a login, and a
// login that takes long does not hold up a call.
TEST_P(ServerFacadeServiceTest, LoginsAndCallsRunOnWorkersOfTheirOwn)
{
    test::CoreRows rows(Db());
    Session session;
    session.userId = rows.AddUser({"anna", "pw"});
    session.unitId = rows.AddUnit("Norrby");
    const QString ticket = SessionStore(std::chrono::hours(1)).Open(Db(), session).ticket;
    HeldCall heldCall;
    HeldCall heldLogin;
    Dispatcher dispatcher;
    dispatcher.Register("Probe", "HeldCall", heldCall.Handler());
    dispatcher.Register("Probe", "HeldLogin", heldLogin.Handler(), TicketCheck::None);
    dispatcher.Register("Probe", "Call", [](CallContext&, const QCborArray&) { return QCborArray{"call"}; });
    dispatcher.Register("Probe", "Login", [](CallContext&, const QCborArray&) { return QCborArray{"login"}; },
                        TicketCheck::None);
    ServerFacadeService service(std::make_shared<ServerEndpoint>(SharedDb(), dispatcher), ServerWorkerOptions{1, 1});

    std::future<QCborArray> call = Submit(service, "HeldCall", {ticket});
    heldCall.arrived.get_future().wait();
    EXPECT_EQ(Submit(service, "Login", {}).get(), QCborArray{"login"});
    heldCall.release.set_value();
    EXPECT_EQ(call.get(), QCborArray{"held"});

    std::future<QCborArray> login = Submit(service, "HeldLogin", {});
    heldLogin.arrived.get_future().wait();
    EXPECT_EQ(Submit(service, "Call", {ticket}).get(), QCborArray{"call"});
    heldLogin.release.set_value();
    EXPECT_EQ(login.get(), QCborArray{"held"});
}

TEST_P(ServerFacadeServiceTest, AMalformedRequestIsAnsweredByTheEndpoint)
{
    ServerFacadeService service(std::make_shared<ServerEndpoint>(SharedDb(), Dispatcher()), ServerWorkerOptions{1, 1});
    std::promise<QByteArray> reply;
    service.Submit(QByteArray("\xff not cbor"), [&](QByteArray bytes) { reply.set_value(bytes); });
    try {
        DecodeResponse(reply.get_future().get());
        FAIL() << "a result for a malformed request";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerFacadeServiceTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
