/*
 * Runs an HttpFacadeChannel against small HTTP test servers and checks what comes back from a
 * call: results, a server's own error, or a failure that names the server. In the fixture, the
 * server's handler notes each request's content type and client port under a mutex, then hands the
 * body to a scripted endpoint and returns its reply. The stand-alone tests bring their own
 * handlers to produce delays and broken replies. Their failures are read through a helper that
 * turns a thrown EOleException into a plain value.
 */
#include "FacadeTestData.h"
#include "FacadeTestEndpoint.h"
#include "FacadeTestServer.h"
#include "FacadeWire.h"
#include "HttpFacadeChannel.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace qor {
namespace {

using test::RefusingPort;
using test::ScriptedEndpoint;
using test::TestHttpServer;

// A name that does not parse ends the test with an exception, so the empty optional is never
// dereferenced.
std::unique_ptr<HttpFacadeChannel> ChannelTo(const QString& serverName, HttpChannelOptions options = {})
{
    const std::optional<HttpServerAddress> address = ParseHttpServerName(serverName);
    if (!address)
        throw Exception("Bad test server name " + serverName);
    return std::make_unique<HttpFacadeChannel>(*address, std::move(options));
}

// The HRESULT and text of the EOleException a call raises; 0 when it raises none.
struct CallFailure {
    quint32 hresult = 0;
    QString text;
};

// Only EOleException is caught, so an exception of another type still fails the test. A call that
// returns normally gives 0 and an empty text, which no test expecting a failure text can mistake
// for one.
CallFailure FailureOf(FacadeChannel& channel, const QCborArray& args = {})
{
    try {
        channel.Call("PatientFacade", "Echo", args);
    } catch (const EOleException& error) {
        return {error.ErrorCode(), error.Message()};
    }
    return {};
}

// Both conversions go by length, so zero bytes inside the CBOR survive the trip through
// std::string.
void ServeWith(FacadeEndpoint& endpoint, const httplib::Request& request, httplib::Response& response)
{
    const QByteArray reply = endpoint.Handle(QByteArray::fromStdString(request.body));
    response.set_content(reply.toStdString(), "application/cbor");
}

class HttpChannelTest : public ::testing::Test {
protected:
    // The server is built before Echo is registered in the body. That order works because no
    // request arrives until a test makes its first call.
    HttpChannelTest()
        : m_server([this](const httplib::Request& request, httplib::Response& response) {
              {
                  // The lock covers only the notes, so the endpoint runs outside it and calls do
                  // not wait for each other here.
                  const std::lock_guard lock(m_mutex);
                  m_contentTypes.push_back(request.get_header_value("Content-Type"));
                  m_remotePorts.push_back(request.remote_port);
              }
              ServeWith(*m_endpoint, request, response);
          })
    {
        m_endpoint->On("Echo", [](const QCborArray& args) { return args; });
    }

    // The handler uses the members declared above m_server. Keep the server last: it is then built
    // after them and destroyed before them.
    std::shared_ptr<ScriptedEndpoint> m_endpoint = std::make_shared<ScriptedEndpoint>();
    std::mutex m_mutex;
    std::vector<std::string> m_contentTypes;
    std::vector<int> m_remotePorts;
    TestHttpServer m_server;
};

TEST_F(HttpChannelTest, ACallPostsCborAndReturnsTheResults)
{
    const auto channel = ChannelTo(m_server.Name());
    // The 70000 bytes push both the request and the echoed reply past 64 KiB (65536 bytes).
    const QCborArray args{"ticket", 7, FacadeValue::FromDateTime(QDateTime(QDate(2022, 2, 2), QTime(2, 2))),
                          QByteArray(70000, 'x')};
    EXPECT_EQ(channel->Call("PatientFacade", "Echo", args), args);

    const std::vector<FacadeRequest> requests = m_endpoint->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].coClass, "PatientFacade");
    EXPECT_EQ(requests[0].operation, "Echo");
    // The vector was filled on a server thread, so reading it takes the same lock.
    const std::lock_guard lock(m_mutex);
    EXPECT_EQ(m_contentTypes, std::vector<std::string>{"application/cbor"});
}

TEST_F(HttpChannelTest, AnErrorReplyRaisesTheServersHresultAndText)
{
    m_endpoint->On("Login", [](const QCborArray&) -> QCborArray {
        // What the script throws has to cross HTTP as an error reply and be raised again on the
        // client with the same code and text.
        throw EOleException(kFacadeErrorBase + 25, "Wrong Username/Password");
    });
    const auto channel = ChannelTo(m_server.Name());
    try {
        channel->Call("SessionFacade", "Login", {"anna", "wrong", 1, "1.0"});
        FAIL() << "no exception";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + 25);
        EXPECT_EQ(error.Message(), "Wrong Username/Password");
    }
}

TEST_F(HttpChannelTest, CallsReuseOneConnection)
{
    const auto channel = ChannelTo(m_server.Name());
    channel->Call("PatientFacade", "Echo", {1});
    channel->Call("PatientFacade", "Echo", {2});
    const std::lock_guard lock(m_mutex);
    ASSERT_EQ(m_remotePorts.size(), 2u);
    // The client's port identifies its end of the TCP connection, so equal ports show that the
    // second call went over the first one's connection.
    EXPECT_EQ(m_remotePorts[0], m_remotePorts[1]);
}

TEST_F(HttpChannelTest, CallsFromSeveralThreadsEachGetTheirOwnResults)
{
    const auto channel = ChannelTo(m_server.Name());
    constexpr int kThreads = 4;
    constexpr int kCallsEach = 25;
    // Each thread writes only its own element, so the counts need no lock; they are read after the
    // joins.
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCallsEach; ++i) {
                // The arguments differ for every call, so a reply delivered to the wrong thread
                // cannot compare equal. For t = 2 and i = 5 the text is 205 times 'c'; for t = 0
                // and i = 0 it is empty.
                const QCborArray args{t, i, QString(100 * t + i, QLatin1Char('a' + t))};
                if (channel->Call("PatientFacade", "Echo", args) != args)
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
    // 4 threads with 25 calls each must give exactly 100 requests, so no call was lost or sent
    // twice.
    EXPECT_EQ(m_endpoint->Requests().size(), size_t(kThreads * kCallsEach));
}

TEST(HttpChannel, ARefusedConnectionMeansTheServerIsUnavailable)
{
    const RefusingPort port;
    const QString name = QStringLiteral("127.0.0.1:%1").arg(port.Port());
    const auto channel = ChannelTo(name);
    const CallFailure failure = FailureOf(*channel);
    EXPECT_EQ(failure.hresult, kServerUnavailable);
    // The text must show the address in the same form in which it was given.
    EXPECT_TRUE(failure.text.contains(name)) << failure.text.toStdString();
}

// Holds replies back until opened.
class Gate {
public:
    void Wait()
    {
        // The predicate makes a wait after Open return at once and sends a spurious wake-up back
        // to sleep.
        std::unique_lock lock(m_mutex);
        m_opened.wait(lock, [this] { return m_open; });
    }
    // The gate stays open for good, so opening it a second time, as GateOpener does, changes
    // nothing.
    void Open()
    {
        {
            // Setting the flag under the mutex keeps a waiter from missing the notification
            // between testing the flag and going to sleep.
            const std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// Opens the gate when it goes, before the server that waits on it.
struct GateOpener {
    Gate& gate;
    ~GateOpener() { gate.Open(); }
};

TEST(HttpChannel, AServerThatDoesNotAnswerInTimeIsATimeoutAndTheNextCallWorks)
{
    ScriptedEndpoint endpoint;
    endpoint.On("Echo", [](const QCborArray& args) { return args; });
    Gate gate;
    TestHttpServer server([&](const httplib::Request& request, httplib::Response& response) {
        gate.Wait();
        ServeWith(endpoint, request, response);
    });
    // Declared after the server, so it is destroyed first and releases a handler still blocked in
    // Wait, even when an exception ends the test early.
    GateOpener opener{gate};

    HttpChannelOptions options;
    // The handler cannot answer before the gate opens, so the timeout occurs however fast the
    // machine is.
    options.readTimeout = std::chrono::milliseconds(200);
    const auto channel = ChannelTo(server.Name(), options);
    const CallFailure failure = FailureOf(*channel, {1});
    EXPECT_EQ(failure.hresult, kCallTimedOut);
    EXPECT_TRUE(failure.text.contains(server.Name())) << failure.text.toStdString();
    EXPECT_TRUE(failure.text.contains("200 ms")) << failure.text.toStdString();

    // This also releases the first request's handler. Expecting {2} shows that the late reply to
    // {1} is not taken for the answer to the second call.
    gate.Open();
    EXPECT_EQ(channel->Call("PatientFacade", "Echo", {2}), QCborArray{2});
}

// One faulty server reply, with the code and a fragment of the text that the channel must raise
// for it.
struct BadReplyCase {
    const char* name;
    TestHttpServer::Handler handler;
    qint64 maxReplySize;
    quint32 hresult;
    const char* problem;
};

std::vector<BadReplyCase> BadReplies()
{
    // With a payload of 200 bytes the encoded reply is longer than both the 20 bytes sent in the
    // truncated case and the limit of 64.
    const std::string validReply = EncodeResult({QByteArray(200, 'r')}).toStdString();
    return {
        {"HTTP status 500",
         [](const httplib::Request&, httplib::Response& response) {
             response.status = 500;
             response.set_content("internal error", "text/plain");
         },
         kMaxFacadeMessageSize, kCallFailed, "HTTP status 500"},
        {"HTTP status 404 without body", [](const httplib::Request&, httplib::Response& response) { response.status = 404; },
         kMaxFacadeMessageSize, kCallFailed, "HTTP status 404"},
        {"garbage body",
         [](const httplib::Request&, httplib::Response& response) {
             // The status here is a success, so the body itself has to be rejected. A body that
             // arrives but does not decode gives kFacadeProtocolViolation, while a bad status, a
             // lost connection or an oversized reply gives kCallFailed.
             response.set_content("<html>proxy login</html>", "text/html");
         },
         kMaxFacadeMessageSize, kFacadeProtocolViolation, "invalid reply"},
        {"empty body", [](const httplib::Request&, httplib::Response& response) { response.set_content("", "application/cbor"); },
         kMaxFacadeMessageSize, kFacadeProtocolViolation, "invalid reply"},
        {"truncated body",
         [validReply](const httplib::Request&, httplib::Response& response) {
             // The full length is declared, but the provider writes 20 bytes and returns false,
             // which makes httplib give up the response. The client is left with less than it was
             // promised.
             response.set_content_provider(validReply.size(), "application/cbor",
                                           [validReply](size_t, size_t, httplib::DataSink& sink) {
                                               sink.write(validReply.data(), 20);
                                               return false;
                                           });
         },
         kMaxFacadeMessageSize, kCallFailed, "lost"},
        {"declared length over the limit",
         [validReply](const httplib::Request&, httplib::Response& response) {
             // The length is announced in the headers here, so the excess is known before the body
             // is read.
             response.set_content(validReply, "application/cbor");
         },
         64, kCallFailed, "exceeds 64 bytes"},
        {"chunked body over the limit",
         [validReply](const httplib::Request&, httplib::Response& response) {
             // A chunked reply announces no total length, so the limit can only be applied to the
             // bytes as they come in.
             response.set_chunked_content_provider("application/cbor", [validReply](size_t, httplib::DataSink& sink) {
                 sink.write(validReply.data(), validReply.size());
                 sink.done();
                 return true;
             });
         },
         64, kCallFailed, "exceeds 64 bytes"},
    };
}

TEST(HttpChannel, BadRepliesAreFailuresNamingTheServerNeverResults)
{
    // Each case gets a new server and channel, and the checks are EXPECTs, so one failing case
    // does not hide the others. SCOPED_TRACE adds the case's name to a failure.
    for (const BadReplyCase& item : BadReplies()) {
        SCOPED_TRACE(item.name);
        TestHttpServer server(item.handler);
        HttpChannelOptions options;
        options.maxReplySize = item.maxReplySize;
        const auto channel = ChannelTo(server.Name(), options);
        const CallFailure failure = FailureOf(*channel, {"ticket"});
        EXPECT_EQ(failure.hresult, item.hresult);
        EXPECT_TRUE(failure.text.contains(item.problem)) << failure.text.toStdString();
        EXPECT_TRUE(failure.text.contains(server.Name())) << failure.text.toStdString();
    }
}

} // namespace
} // namespace qor
