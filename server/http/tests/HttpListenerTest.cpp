/*
 * Drives an HttpListener over real sockets and checks what its clients see: statuses, size caps,
 * connection limits, deadlines, TLS and a stop under load. Small endpoints and services stand
 * behind the listener; they echo a call, hold it until the test lets it go, set a cap by co-class
 * or check a session. Requests come through the facade's own channel, through httplib, or through
 * RawConnection where the bytes must be cut short, slow or unusually framed. Tests that need a
 * certain order wait for a sign from the other side, such as a call's arrival or a closed port,
 * before the next step. Several end with one more plain call, which shows that the listener still
 * serves after what it refused.
 */
#include "FacadeChannel.h"
#include "FacadeTestCertificate.h"
#include "FacadeService.h"
#include "FacadeWire.h"
#include "HttpFacadeChannel.h"
#include "HttpListener.h"
#include "LoopbackPorts.h"
#include "QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <ifaddrs.h>
#include <chrono>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <latch>
#include <poll.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qor {
namespace {

// Answers each call with its co-class, operation and arguments; a malformed request as a server does.
class EchoEndpoint final : public FacadeEndpoint {
public:
    QByteArray Handle(const QByteArray& request) override
    {
        try {
            const FacadeRequest call = DecodeRequest(request);
            return EncodeResult({call.coClass, call.operation, call.args});
        } catch (const std::exception& error) {
            // The error travels as an encoded reply, so over HTTP such a request still gets status
            // 200 and the client finds the error in the body.
            return EncodeException(error);
        }
    }
};

// Holds each call until released, after saying it arrived.
class HeldEndpoint final : public FacadeEndpoint {
public:
    QByteArray Handle(const QByteArray& request) override
    {
        // Good for one call per endpoint: a promise takes its value once, and a second call would
        // throw std::future_error here. The same holds for a second Release().
        m_arrived.set_value();
        m_released.wait();
        return EchoEndpoint().Handle(request);
    }

    void WaitUntilArrived() { m_arrivedFuture.wait(); }
    void Release() { m_release.set_value(); }

private:
    // Each promise stands before the future taken from it, because members are initialized in the
    // order of their declaration.
    std::promise<void> m_arrived;
    std::future<void> m_arrivedFuture = m_arrived.get_future();
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future().share();
};

HttpListenerOptions LoopbackOptions()
{
    HttpListenerOptions options;
    // With port 0 the system picks a free port, so tests running side by side do not collide;
    // Port() and Name() tell which one it became.
    options.address = "127.0.0.1:0";
    return options;
}

// Builds the address from the listener's own Name(), so a call that succeeds also shows that
// clients can parse this name. The channel lives for this one call, which therefore needs room for
// a connection of its own.
QCborArray CallThrough(const HttpListener& listener, const HttpChannelOptions& options = {})
{
    HttpFacadeChannel channel(*ParseHttpServerName(listener.Name()), options);
    return channel.Call("Probe", "Echo", {1, "two"});
}

// What the echo answers to CallThrough: the arguments come back as one nested array in third
// place, not spread out.
const QCborArray kEchoed{"Probe", "Echo", QCborArray{1, "two"}};

// A client socket written by hand, for requests no well-behaved client sends.
class RawConnection {
public:
    // `host` is in network byte order, as the default and OwnOutsideAddress() give it; `port` is
    // in host order and is converted here.
    explicit RawConnection(int port, in_addr_t host = htonl(INADDR_LOOPBACK)) : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = host;
        address.sin_port = htons(quint16(port));
        // Success means only that the system completed the connection, not that the listener
        // accepted it. A listener at its limit therefore shows its refusal by closing the
        // connection afterwards, not by a failure here.
        if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw Exception("The test connection cannot connect");
        // A guard against a server that never closes: the test fails instead of hanging.
        const timeval guard{10, 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    }
    ~RawConnection() { ::close(m_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    int Socket() const { return m_socket; }

    bool Send(std::string_view bytes)
    {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE
        // and end the whole test process; with it the call just fails and gives false.
        return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }

    // Waits for the server to close the connection; false when it sent data or the guard ran out.
    bool ClosedByServer()
    {
        char byte = 0;
        const ssize_t received = ::recv(m_socket, &byte, 1, 0);
        // 0 is an orderly end; a reset comes, for instance, when the server closes with bytes of
        // the request still unread. The receive guard running out gives another errno and counts
        // as not closed. A byte that did arrive is consumed.
        return received == 0 || (received < 0 && errno == ECONNRESET);
    }

    // The status code of the next reply (its body is left unread); 0 when none comes.
    int ReadStatus()
    {
        std::string head;
        char byte = 0;
        // Read byte by byte, so that nothing after the status line is taken from the socket:
        // ReadReplyBody goes on from exactly there.
        while (head.find("\r\n") == std::string::npos && ::recv(m_socket, &byte, 1, 0) == 1)
            head += byte;
        // The prefix is 9 characters long: in "HTTP/1.1 413 ..." atoi starts at the 4 and stops at
        // the blank after 413.
        return head.starts_with("HTTP/1.1 ") ? std::atoi(head.c_str() + 9) : 0;
    }

    // Sends a whole facade request and reads its reply's status; the reply must be small.
    int Call(const QByteArray& request)
    {
        if (!Send(FacadeHeader(request.size()) + request.toStdString()))
            return 0;
        const int status = ReadStatus();
        // Takes the rest of the reply off the connection, so that the next Call finds its own
        // status line first.
        ReadReplyBody();
        return status;
    }

    // Reads the rest of the reply's head and its body as Content-Length gives it; the body.
    QByteArray ReadReplyBody()
    {
        std::string head;
        char byte = 0;
        // Stops right behind the blank line that ends the head; the next byte on the socket is the
        // first of the body.
        while (!head.ends_with("\r\n\r\n") && ::recv(m_socket, &byte, 1, 0) == 1)
            head += byte;
        const size_t length = head.find("Content-Length: ");
        // "Content-Length: " has 16 characters, so for "Content-Length: 42" stoul starts at the 4
        // and stops at the line's end. Without this header the body counts as empty.
        size_t left = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
        QByteArray body;
        std::vector<char> part(4096);
        while (left > 0) {
            const ssize_t received = ::recv(m_socket, part.data(), std::min(left, part.size()), 0);
            // A close or the receive guard ends the reading early; the caller then gets the part
            // that came, and comparing it with the expected reply fails.
            if (received <= 0)
                break;
            body.append(part.data(), qsizetype(received));
            left -= size_t(received);
        }
        return body;
    }

    // Writes the length it is given, whether or not that many bytes follow; tests use this to
    // announce bodies they never send. The head ends with its blank line, so the body can be
    // appended directly.
    static std::string FacadeHeader(qint64 contentLength)
    {
        return "POST /facade HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/cbor\r\nContent-Length: " +
               std::to_string(contentLength) + "\r\n\r\n";
    }

    // Whether the server closed the connection within the time given.
    bool ClosesWithin(std::chrono::milliseconds time)
    {
        // Poll reports the end of a connection as readable too, so ClosedByServer() then finds it
        // without waiting. Reply bytes still unread make the result false, therefore a reply must
        // be read whole before this is asked.
        pollfd entry{m_socket, POLLIN, 0};
        return ::poll(&entry, 1, int(time.count())) == 1 && ClosedByServer();
    }

private:
    int m_socket;
};

const std::string kHalfHeader = "POST /facade HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Ty";
// A complete head announcing 100000 bytes of body. The tests send far fewer, so the request stays
// unfinished however long the server waits.
const std::string kBigBodyHeader =
    "POST /facade HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/cbor\r\nContent-Length: 100000\r\n\r\n";

class HttpListenerTest : public ::testing::Test {
protected:
    // The fixture owns the listener: the reference holds until the test ends or Listen is called
    // again. Tests that need another endpoint or service build a listener of their own.
    HttpListener& Listen(HttpListenerOptions options = LoopbackOptions())
    {
        m_listener = std::make_unique<HttpListener>(std::make_shared<EchoEndpoint>(), options);
        return *m_listener;
    }

    // Needs Listen() first, for the port. Every call makes a new client, so a connection closed
    // after a refusal does not affect the next request.
    httplib::Client Client() const { return httplib::Client("127.0.0.1", m_listener->Port()); }

    std::unique_ptr<HttpListener> m_listener;
};

TEST_F(HttpListenerTest, AFacadeCallTravelsToTheEndpointAndBack)
{
    const HttpListener& listener = Listen();
    EXPECT_GT(listener.Port(), 0);
    EXPECT_EQ(listener.Name(), QStringLiteral("127.0.0.1:%1").arg(listener.Port()));
    EXPECT_FALSE(listener.Secure());
    EXPECT_EQ(CallThrough(listener), kEchoed);
}

TEST_F(HttpListenerTest, OnlyCborPostsToTheFacadePathAreServed)
{
    Listen();
    httplib::Client client = Client();
    const std::string body = EncodeRequest("Probe", "Echo", {}).toStdString();
    struct StatusCase {
        const char* name;
        std::function<httplib::Result()> send;
        int status;
    };
    // Each refused POST differs from a good one in a single point, its path or its content type,
    // so the status has one cause. The last case shows that the type is matched regardless of
    // letter case and of parameters.
    const StatusCase cases[] = {
        {"GET", [&] { return client.Get("/facade"); }, 405},
        {"PUT", [&] { return client.Put("/facade", body, "application/cbor"); }, 405},
        {"DELETE", [&] { return client.Delete("/facade"); }, 405},
        {"another path", [&] { return client.Post("/other", body, "application/cbor"); }, 404},
        {"the root", [&] { return client.Post("/", body, "application/cbor"); }, 404},
        {"text", [&] { return client.Post("/facade", body, "text/plain"); }, 415},
        {"no content type", [&] { return client.Post("/facade", body, ""); }, 415},
        {"cbor with a parameter", [&] { return client.Post("/facade", body, "Application/CBOR; q=1"); }, 200},
    };
    for (const StatusCase& statusCase : cases) {
        const httplib::Result result = statusCase.send();
        // A request that got no reply has no response to look into, so the test must stop here
        // before it reads the status.
        ASSERT_TRUE(result) << statusCase.name;
        EXPECT_EQ(result->status, statusCase.status) << statusCase.name;
    }
    EXPECT_EQ(CallThrough(*m_listener), kEchoed);
}

TEST_F(HttpListenerTest, AMalformedBodyGetsTheEndpointsErrorReply)
{
    Listen();
    const httplib::Result result = Client().Post("/facade", "\xff\xfe not cbor", "application/cbor");
    ASSERT_TRUE(result);
    // The HTTP exchange succeeded; the failure belongs to the facade call and lies in the CBOR
    // body, from which DecodeResponse throws it.
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/cbor");
    try {
        DecodeResponse(QByteArray::fromStdString(result->body));
        FAIL() << "a result instead of an error";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation);
    }
}

TEST_F(HttpListenerTest, ABodyOverTheCapGets413AndTheServerKeepsServing)
{
    HttpListenerOptions options = LoopbackOptions();
    options.maxBodySize = 4096;
    Listen(options);
    // The cap itself is still allowed: 4096 bytes pass and 4097 are refused. What the bytes mean
    // does not matter, since the echo answers with status 200 even when it cannot decode them.
    const std::string atCap(4096, 'x');
    const std::string overCap(4097, 'x');

    httplib::Client client = Client();
    const httplib::Result sized = client.Post("/facade", overCap, "application/cbor");
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->status, 413);

    // A chunked body announces no total length, so the server can notice the excess only while
    // counting what arrives. The first of the four writes, 4097 bytes, is already past the cap of
    // 4096.
    httplib::Client chunkedClient = Client();
    const httplib::Result chunked = chunkedClient.Post(
        "/facade",
        [&](size_t, httplib::DataSink& sink) {
            for (int i = 0; i < 4; ++i)
                sink.write(overCap.data(), overCap.size());
            sink.done();
            return true;
        },
        "application/cbor");
    // The server answers as soon as the cap is passed; a client still sending may see the
    // connection close before it reads the answer.
    if (chunked)
        EXPECT_EQ(chunked->status, 413);
    else
        EXPECT_TRUE(chunked.error() == httplib::Error::Write || chunked.error() == httplib::Error::Read)
            << httplib::to_string(chunked.error());

    const httplib::Result accepted = Client().Post("/facade", atCap, "application/cbor");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);
    EXPECT_EQ(CallThrough(*m_listener), kEchoed);
}

// The echo's calls; a request of co-class "Open" (one without a session) may hold 4 KiB, one of
// another co-class the listener's cap. A head that names no call is held to the small cap.
class SizingService final : public FacadeService {
public:
    static constexpr qint64 kOpenCap = 4096;

    void Submit(QByteArray request, FacadeRequestInfo info, ReplyHandler reply) override
    {
        m_echo.Submit(std::move(request), std::move(info), std::move(reply));
    }

    std::optional<qint64> RequestSizeLimit(QByteArrayView head) const override
    {
        const std::optional<FacadeCallName> name = PeekRequestName(head);
        // No limit yet means undecided: in a head still shorter than kMaxRequestHeadSize the name
        // may be incomplete, and more bytes can bring it. Once the head is that long and still
        // names no call, the small cap applies.
        if (!name)
            return head.size() < kMaxRequestHeadSize ? std::nullopt : std::optional<qint64>(kOpenCap);
        // The largest possible number sets no bound of its own and leaves the listener's general
        // cap as the one that counts.
        return name->coClass == "Open" ? kOpenCap : std::numeric_limits<qint64>::max();
    }

private:
    PooledFacadeService m_echo{std::make_shared<EchoEndpoint>(), 2};
};

// Frames the body in chunks with their sizes in hexadecimal: 2500 bytes at a chunk size of 1000
// become chunks headed 3e8, 3e8 and 1f4, the last with the remaining 500 bytes, followed by the
// empty chunk that ends the body. `chunkSize` must be positive, or the loop would not advance.
std::string Chunked(const QByteArray& body, qsizetype chunkSize)
{
    std::string chunks =
        "POST /facade HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/cbor\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArray chunk = body.mid(at, chunkSize);
        chunks += QByteArray::number(chunk.size(), 16).toStdString() + "\r\n" + chunk.toStdString() + "\r\n";
    }
    return chunks + "0\r\n\r\n";
}

TEST_F(HttpListenerTest, ARequestIsHeldToItsCallsCapWhileItArrives)
{
    HttpListener listener(std::make_shared<SizingService>(), LoopbackOptions());
    // Around the cap of 4096: the big calls carry 12288 characters, the small one 2048. The big
    // call to "Probe" is as long as the one to "Open", so only the co-class explains their
    // different statuses.
    const QByteArray bigOpen = EncodeRequest("Open", "Login", {QString(3 * SizingService::kOpenCap, 'x')});
    const QByteArray smallOpen = EncodeRequest("Open", "Login", {QString(SizingService::kOpenCap / 2, 'x')});
    const QByteArray bigTicketed = EncodeRequest("Probe", "Store", {"ticket", QString(3 * SizingService::kOpenCap, 'x')});
    // The same oversized text is refused for "Open" and served for "Probe", whether the length is
    // announced or chunked. The last case announces 250 MiB and sends 300 bytes; a server that
    // waited for the body before judging it would give no answer.
    const struct {
        const char* name;
        std::string bytes;
        int status;
    } cases[] = {
        {"a small call without a session", RawConnection::FacadeHeader(smallOpen.size()) + smallOpen.toStdString(), 200},
        {"a chunked call without a session over its cap", Chunked(bigOpen, 1000), 413},
        {"a chunked call with a session", Chunked(bigTicketed, 1000), 200},
        {"a sized call with a session", RawConnection::FacadeHeader(bigTicketed.size()) + bigTicketed.toStdString(), 200},
        {"a body that is no request", RawConnection::FacadeHeader(20000) + std::string(20000, 'x'), 413},
        // Only the head is sent: the refusal comes from the declared length alone.
        {"a huge call without a session", RawConnection::FacadeHeader(250 << 20) + bigOpen.left(300).toStdString(), 413},
    };
    // Every request has a connection of its own, because after a refusal the unread rest of a body
    // may still be on the old one.
    for (const auto& request : cases) {
        RawConnection connection(listener.Port());
        ASSERT_TRUE(connection.Send(request.bytes)) << request.name;
        EXPECT_EQ(connection.ReadStatus(), request.status) << request.name;
    }
    EXPECT_EQ(CallThrough(listener), kEchoed);
}

// The echo's calls; a call whose ticket is "junk" has no session. Counts the checks it makes.
class SessionCheckingService final : public FacadeService {
public:
    void Submit(QByteArray request, FacadeRequestInfo info, ReplyHandler reply) override
    {
        m_echo.Submit(std::move(request), std::move(info), std::move(reply));
    }

    // False says that no check was begun, as the ticket may still be to come in a longer head;
    // `done` is then not called. Otherwise `done` runs before the return, with an empty array for
    // a call that may go on or with the encoded refusal.
    bool CheckSession(QByteArrayView head, std::function<void(QByteArray refusal)> done) override
    {
        const std::optional<QString> ticket = PeekRequestTicket(head);
        if (!ticket && head.size() < kMaxRequestHeadSize)
            return false;
        ++m_checks;
        // A head of full size without a ticket also gets here; an empty optional does not equal
        // "junk", so such a call passes.
        done(ticket == QStringLiteral("junk") ? EncodeError(kFacadeErrorBase + 13, QStringLiteral("Session not found"))
                                              : QByteArray());
        return true;
    }

    int Checks() const { return m_checks; }

private:
    PooledFacadeService m_echo{std::make_shared<EchoEndpoint>(), 2};
    // Atomic because the listener makes the checks while the test's own thread reads the count.
    std::atomic<int> m_checks = 0;
};

// A large call is read on only once its session is known: one without gets the session error
// as soon as its head has arrived, the rest of its body unread. A small call is not checked here.
TEST_F(HttpListenerTest, ALargeCallWithoutASessionIsRefusedFromItsHead)
{
    auto service = std::make_shared<SessionCheckingService>();
    HttpListener listener(service, LoopbackOptions());
    const auto request = [](const char* ticket, qsizetype size) {
        return EncodeRequest("Probe", "Store", {QString::fromLatin1(ticket), QString(size, 'x')});
    };
    // 64 MiB are announced and at most 200 bytes sent. The ticket is the first argument and so
    // lies within those, and a reply can come only if the listener does not wait for the rest.
    const qint64 huge = qint64(64) << 20;
    const QByteArray junkHead = request("junk", 10).left(200);
    // The order of the cases matters, since they share one service whose count runs on: 1, 2, 3.
    // The small call comes last and leaves it at 3, and its "junk" ticket is echoed like any
    // other, so it was not checked here.
    const struct {
        const char* name;
        std::string sent; // all the client sends
        bool refused;
        int checks; // made by the service so far
    } cases[] = {
        {"a huge sized call, only its head sent", RawConnection::FacadeHeader(huge) + junkHead.toStdString(), true, 1},
        {"a chunked call", Chunked(request("junk", 3 << 20), 1000), true, 2},
        {"a large call with a session",
         RawConnection::FacadeHeader(request("open", 3 << 20).size()) + request("open", 3 << 20).toStdString(), false, 3},
        {"a small call", RawConnection::FacadeHeader(request("junk", 100).size()) + request("junk", 100).toStdString(), false, 3},
    };
    for (const auto& c : cases) {
        RawConnection connection(listener.Port());
        ASSERT_TRUE(connection.Send(c.sent)) << c.name;
        // Refused or not, the status is 200: the session error is a facade reply. Only decoding
        // the body tells the two apart, by returning the echo or throwing.
        EXPECT_EQ(connection.ReadStatus(), 200) << c.name;
        const QByteArray reply = connection.ReadReplyBody();
        try {
            const QCborArray echoed = DecodeResponse(reply);
            EXPECT_FALSE(c.refused) << c.name;
            EXPECT_EQ(echoed.at(1).toString(), QStringLiteral("Store")) << c.name;
        } catch (const EOleException& error) {
            EXPECT_TRUE(c.refused) << c.name;
            EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + 13) << c.name;
        }
        EXPECT_EQ(service->Checks(), c.checks) << c.name;
        // Asked after the reply was read whole, as leftover bytes would look like a connection
        // still open. The client has not closed its end, so the close seen here is the server's
        // decision.
        if (c.refused) {
            EXPECT_TRUE(connection.ClosesWithin(std::chrono::seconds(5))) << c.name << ": the rest is not waited for";
        }
    }
    EXPECT_EQ(CallThrough(listener), kEchoed);
}

TEST_F(HttpListenerTest, AtTheConnectionLimitTheConnectionIdleTheLongestMakesRoom)
{
    HttpListenerOptions options = LoopbackOptions();
    options.maxConnections = 3;
    const HttpListener& listener = Listen(options);
    const QByteArray request = EncodeRequest("Probe", "Echo", {});
    // Idle from their accept, which is in the order of connecting: the first has been idle the
    // longest.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < options.maxConnections; ++i)
        idle.push_back(std::make_unique<RawConnection>(listener.Port()));
    // This call brings a fourth connection where 3 are allowed, so one of the idle ones has to go;
    // the call itself must not be the one refused.
    EXPECT_EQ(CallThrough(listener), kEchoed);
    EXPECT_TRUE(idle.front()->ClosedByServer());
    for (size_t i = 1; i < idle.size(); ++i)
        EXPECT_EQ(idle[i]->Call(request), 200) << i;
}

TEST_F(HttpListenerTest, AtTheLimitWithoutAnIdleConnectionANewOneIsClosed)
{
    auto endpoint = std::make_shared<HeldEndpoint>();
    HttpListenerOptions options = LoopbackOptions();
    options.maxConnections = 1;
    HttpListener listener(endpoint, options);
    RawConnection busy(listener.Port());
    const QByteArray request = EncodeRequest("Probe", "Echo", {});
    ASSERT_TRUE(busy.Send(RawConnection::FacadeHeader(request.size()) + request.toStdString()));
    // Until the call is with the endpoint, the connection could still pass for an idle one and be
    // closed to make room. From here until Release() it is busy, and the next connection finds
    // nothing to displace.
    endpoint->WaitUntilArrived();
    RawConnection refused(listener.Port());
    EXPECT_TRUE(refused.ClosedByServer());
    endpoint->Release();
    EXPECT_EQ(busy.ReadStatus(), 200);
}

// An IPv4 address of this machine other than loopback; nullopt without one.
std::optional<in_addr_t> OwnOutsideAddress()
{
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return std::nullopt;
    std::optional<in_addr_t> found;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface may be listed without an address; ifa_addr is then null and must not be
        // followed.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
            const in_addr_t address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
            // The whole 127 block is loopback, not just one address. In host order its top byte is
            // 127: 0x7f000001 >> 24 gives 127. What is kept stays in network order, ready for
            // RawConnection.
            if ((ntohl(address) >> 24) != 127)
                found = address;
        }
    }
    ::freeifaddrs(interfaces);
    return found;
}

TEST_F(HttpListenerTest, OneAddressHasItsOwnLimitAndLoopbackIsExempt)
{
    const std::optional<in_addr_t> outside = OwnOutsideAddress();
    if (!outside)
        GTEST_SKIP() << "this machine has no IPv4 address but loopback";
    HttpListenerOptions options;
    // Bound to all interfaces, so that one listener is reached both through the outside address
    // and through loopback.
    options.address = "0.0.0.0:0";
    options.maxConnectionsPerAddress = 2;
    const HttpListener& listener = Listen(options);
    const QByteArray request = EncodeRequest("Probe", "Echo", {});
    // A connection to the machine's own outside address also has that address as its source, so
    // the listener does not take it for loopback. With 2 allowed, the third costs the first, which
    // has been idle the longest.
    std::vector<std::unique_ptr<RawConnection>> fromOutside;
    for (int i = 0; i < 3; ++i)
        fromOutside.push_back(std::make_unique<RawConnection>(listener.Port(), *outside));
    EXPECT_TRUE(fromOutside.front()->ClosedByServer());
    std::vector<std::unique_ptr<RawConnection>> fromLoopback;
    for (int i = 0; i < 4; ++i)
        fromLoopback.push_back(std::make_unique<RawConnection>(listener.Port()));
    // Called only after four loopback connections were opened, twice the limit for one address:
    // the two outside connections left must have survived these as well.
    for (size_t i = 1; i < fromOutside.size(); ++i)
        EXPECT_EQ(fromOutside[i]->Call(request), 200) << i;
    for (const auto& connection : fromLoopback)
        EXPECT_EQ(connection->Call(request), 200);
}

// Takes every descriptor the process may open but one, under a lowered soft limit; gives all
// back and restores the limit when it goes.
class DescriptorsTaken {
public:
    DescriptorsTaken()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // Lowering the soft limit to 1024 at most keeps the loop below short on systems that allow
        // very many descriptors. The hard limit stays as it was, so the soft one can be raised
        // again without privileges.
        rlimit lowered = m_saved;
        lowered.rlim_cur = std::min<rlim_t>(m_saved.rlim_cur, 1024);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd = ::dup(STDERR_FILENO); fd >= 0; fd = ::dup(STDERR_FILENO))
            m_taken.push_back(fd);
        // errno still comes from the dup that ended the loop and has to be read before the close
        // below can change it. EMFILE says that this process reached its limit; another error
        // would mean that the descriptors are not really used up.
        m_exhausted = errno == EMFILE && !m_taken.empty();
        // One descriptor becomes free again, for the client socket the test opens next.
        if (!m_taken.empty()) {
            ::close(m_taken.back());
            m_taken.pop_back();
        }
    }
    ~DescriptorsTaken() { GiveBack(); }
    DescriptorsTaken(const DescriptorsTaken&) = delete;
    DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;

    bool Exhausted() const { return m_exhausted; }

    // May run twice, once by the test and once by the destructor: the second time the list is
    // empty and the same limit is set again.
    void GiveBack()
    {
        for (int fd : m_taken)
            ::close(fd);
        m_taken.clear();
        ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }

private:
    rlimit m_saved{};
    std::vector<int> m_taken;
    bool m_exhausted = false;
};

// The accepts the listener hands over after a failure, held until the test lets one go.
class HeldAccepts {
public:
    // Called from the listener while the test may be waiting in AwaitHeld, hence the lock around
    // the list.
    void Hold(std::function<void()> acceptAgain)
    {
        std::lock_guard lock(m_mutex);
        m_held.push_back(std::move(acceptAgain));
        m_changed.notify_all();
    }

    // Waits (10 s at most, a guard) until `count` accepts are held; how many are.
    size_t AwaitHeld(size_t count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_held.size() >= count; });
        return m_held.size();
    }

    // Calls the accept without the lock: if it fails again, it can lead straight back into Hold,
    // which takes the same mutex. At least one accept must be held. The entry is copied and stays
    // in the list, so the number AwaitHeld sees only grows: 1 after the first failure, 2 after the
    // second.
    void ReleaseLast()
    {
        std::function<void()> next;
        {
            std::lock_guard lock(m_mutex);
            next = m_held.back();
        }
        next();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::function<void()>> m_held;
};

TEST_F(HttpListenerTest, AFailedAcceptWaitsForTheBackOffAndThenAcceptsAgain)
{
    HeldAccepts held;
    HttpListenerOptions options = LoopbackOptions();
    options.acceptBackOff = [&held](std::function<void()> acceptAgain) { held.Hold(std::move(acceptAgain)); };
    const HttpListener& listener = Listen(options);
    const QByteArray request = EncodeRequest("Probe", "Echo", {});
    EXPECT_EQ(RawConnection(listener.Port()).Call(request), 200);
    EXPECT_EQ(listener.AcceptFailures(), 0);

    // Client and listener run in one process and share its descriptors, which is why using them up
    // here makes the listener's accept fail. The listening socket was opened before and is not
    // affected.
    DescriptorsTaken descriptors;
    ASSERT_TRUE(descriptors.Exhausted());
    RawConnection waiting(listener.Port()); // takes the last descriptor: the server has none to accept it
    ASSERT_EQ(held.AwaitHeld(1), 1u);
    EXPECT_EQ(listener.AcceptFailures(), 1) << "the listener accepts no more until the back-off lets it";

    // A next accept while descriptors are still short fails once more and waits again.
    held.ReleaseLast();
    ASSERT_EQ(held.AwaitHeld(2), 2u);
    EXPECT_EQ(listener.AcceptFailures(), 2);

    descriptors.GiveBack();
    // The client's connection has been waiting in the system's queue all along. Now that
    // descriptors are free, this accept takes it, and the count of failures stays at 2.
    held.ReleaseLast();
    EXPECT_EQ(waiting.Call(request), 200);
    EXPECT_EQ(listener.AcceptFailures(), 2);
}

TEST_F(HttpListenerTest, StopLetsTheRequestsBeingServedFinish)
{
    auto endpoint = std::make_shared<HeldEndpoint>();
    HttpListener listener(endpoint, LoopbackOptions());
    std::future<QCborArray> call = std::async(std::launch::async, [&] { return CallThrough(listener); });
    endpoint->WaitUntilArrived();

    // Stop runs on a thread of its own, so that this one can still release the endpoint; if Stop
    // waits for the held call, calling it here would block the test for good.
    std::thread stopping([&] { listener.Stop(); });
    // A port that takes no more connections shows that Stop is under way. Released earlier, the
    // call could finish before Stop began, and the test would prove nothing.
    while (test::AcceptsLoopbackConnections(listener.Port()))
        std::this_thread::yield();
    endpoint->Release();
    EXPECT_EQ(call.get(), kEchoed);
    stopping.join();
    EXPECT_FALSE(test::AcceptsLoopbackConnections(listener.Port()));
}

TEST_F(HttpListenerTest, ManyMoreKeptAliveClientsThanWorkersAreAllServed)
{
    HttpListenerOptions options = LoopbackOptions();
    options.workers = 2;
    const HttpListener& listener = Listen(options);
    constexpr int kClients = 40;
    // Every client has made a call and keeps its connection before any makes the next.
    std::latch allConnected(kClients);
    std::vector<std::future<QCborArray>> calls;
    for (int i = 0; i < kClients; ++i) {
        calls.push_back(std::async(std::launch::async, [&] {
            HttpFacadeChannel channel(*ParseHttpServerName(listener.Name()));
            const QCborArray first = channel.Call("Probe", "Echo", {1, "two"});
            // All 40 channels are open at this point, each between two calls. With 2 workers the
            // clients can get this far only if a connection that waits for its next request keeps
            // no worker.
            allConnected.arrive_and_wait();
            // A wrong first answer is handed on as it is, so that the comparison below shows it;
            // the client has already arrived at the latch and keeps no other waiting.
            return first == kEchoed ? channel.Call("Probe", "Echo", {1, "two"}) : first;
        }));
    }
    for (std::future<QCborArray>& call : calls)
        EXPECT_EQ(call.get(), kEchoed);
}

// A reply goes into the socket from the worker that made it as far as the socket takes it at
// once; the rest follows from the connection's own thread.
TEST_F(HttpListenerTest, AReplyTheSocketCannotTakeAtOnceArrivesWholeAndTheConnectionGoesOn)
{
    struct ReplyCase {
        const char* name;
        qsizetype argumentSize;
        bool close; // the client asks for the connection to end with the reply
    };
    // 8 << 20 is 8388608 bytes, meant to be more than the sockets on both sides can buffer while
    // the client is not yet reading.
    const ReplyCase cases[] = {
        {"small, kept alive", 10, false},
        {"larger than the socket buffers, kept alive", 8 << 20, false},
        {"larger than the socket buffers, closing", 8 << 20, true},
    };
    const HttpListener& listener = Listen();
    for (const ReplyCase& replyCase : cases) {
        SCOPED_TRACE(replyCase.name);
        RawConnection connection(listener.Port());
        const QByteArray argument(replyCase.argumentSize, 'r');
        const QByteArray request = EncodeRequest("Probe", "Echo", {argument});
        std::string head = RawConnection::FacadeHeader(request.size());
        // The head ends with two line ends, the second being the blank line. Inserting 2
        // characters before the end puts the new header behind the last one and keeps the blank
        // line where it belongs.
        if (replyCase.close)
            head.insert(head.size() - 2, "Connection: close\r\n");
        ASSERT_TRUE(connection.Send(head + request.toStdString()));
        // The worker meets a full socket before the client reads.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(connection.ReadStatus(), 200);
        EXPECT_EQ(DecodeResponse(connection.ReadReplyBody()), (QCborArray{"Probe", "Echo", QCborArray{argument}}));
        // Either way the end of the reply is checked: closing, nothing but the end of the
        // connection may follow the body; kept alive, a stray byte would spoil the status line of
        // the next reply.
        if (replyCase.close)
            EXPECT_TRUE(connection.ClosedByServer());
        else
            EXPECT_EQ(connection.Call(EncodeRequest("Probe", "Echo", {1, "two"})), 200);
    }
}

TEST_F(HttpListenerTest, StalledRequestsHoldNoWorkerAndAreCutOffAtTheDeadline)
{
    HttpListenerOptions options = LoopbackOptions();
    // With a single worker, one stalled request that held it would be enough to hold up the call
    // made below.
    options.workers = 1;
    options.requestDeadline = std::chrono::milliseconds(300);
    const HttpListener& listener = Listen(options);
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < 8; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(listener.Port()));
        // By turns a request stops within its head or a few bytes into its body, four of each,
        // since the server may wait for these two parts in different ways.
        ASSERT_TRUE(stalled.back()->Send(i % 2 == 0 ? kHalfHeader : kBigBodyHeader + "\x85\x6aqor-"));
    }
    EXPECT_EQ(CallThrough(listener), kEchoed);
    for (const auto& connection : stalled)
        EXPECT_TRUE(connection->ClosedByServer());
    // Only a lower bound is checked: the connections were not all cut off early, and a slow
    // machine does not make the test fail.
    EXPECT_GE(std::chrono::steady_clock::now() - started, options.requestDeadline);
    EXPECT_EQ(CallThrough(listener), kEchoed);
}

TEST_F(HttpListenerTest, ATricklingBodyIsCutOffAtTheDeadlineOfTheWholeRequest)
{
    HttpListenerOptions options = LoopbackOptions();
    options.requestDeadline = std::chrono::milliseconds(300);
    const HttpListener& listener = Listen(options);
    RawConnection trickle(listener.Port());
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(trickle.Send(kBigBodyHeader));
    // One byte every 20 ms: each read comes quickly, the request never completes.
    int sent = 0;
    bool closed = false;
    // At about 20 ms a byte, the deadline of 300 ms comes after some 15 bytes. The limit of 1000
    // bytes, about 20 s, only ends the test when the server starts its time anew with every byte.
    // A failed send counts as closed too.
    while (!closed && sent < 1000) {
        closed = !trickle.Send("x") || trickle.ClosesWithin(std::chrono::milliseconds(20));
        ++sent;
    }
    EXPECT_TRUE(closed);
    EXPECT_GE(std::chrono::steady_clock::now() - started, options.requestDeadline);
    EXPECT_LT(sent, 1000);
}

TEST_F(HttpListenerTest, AnIdleConnectionIsClosedAfterTheIdleTimeButNotBefore)
{
    HttpListenerOptions options = LoopbackOptions();
    options.idleTimeout = std::chrono::milliseconds(200);
    // Far beyond the 10 s guard of RawConnection, so a close seen in this test comes from the idle
    // time and not from the request deadline.
    options.requestDeadline = std::chrono::seconds(30);
    const HttpListener& listener = Listen(options);
    RawConnection idle(listener.Port());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(idle.ClosedByServer());
    EXPECT_GE(std::chrono::steady_clock::now() - started, options.idleTimeout);

    // A request begun in time has the request deadline, not the idle time.
    RawConnection slow(listener.Port());
    ASSERT_TRUE(slow.Send(kHalfHeader));
    // 400 ms is twice the idle time and far below the request deadline, so a connection still open
    // now is no longer judged by the idle time.
    EXPECT_FALSE(slow.ClosesWithin(std::chrono::milliseconds(400)));
}

// A certificate for 127.0.0.1 and its key as PEM files.
class TlsFiles {
public:
    explicit TlsFiles(test::TestKeyType keyType = test::TestKeyType::EcP256)
        : m_certificate("127.0.0.1", keyType), m_keyFile(m_dir.filePath("key.pem"))
    {
        FILE* file = std::fopen(QFile::encodeName(m_keyFile).constData(), "w");
        // Without a cipher the key is written unencrypted, so the listener can load it without
        // asking for a passphrase.
        const bool written = file && PEM_write_PrivateKey(file, m_certificate.Key(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (file)
            std::fclose(file);
        if (!written)
            throw Exception("The test key cannot be written");
    }

    const QString& CertificateFile() const { return m_certificate.PemFile(); }
    const QString& KeyFile() const { return m_keyFile; }

private:
    test::TestCertificate m_certificate;
    // Declared before m_keyFile, whose path is made from it. The directory goes with this object,
    // and the key file with it, so a TlsFiles must live at least until the listener has loaded its
    // files.
    QTemporaryDir m_dir;
    QString m_keyFile;
};

TEST_F(HttpListenerTest, WithACertificateAndKeyItSpeaksHttpsOnly)
{
    const TlsFiles tls;
    HttpListenerOptions options = LoopbackOptions();
    options.certificateFile = tls.CertificateFile();
    options.keyFile = tls.KeyFile();
    const HttpListener& listener = Listen(options);
    EXPECT_TRUE(listener.Secure());
    EXPECT_EQ(listener.Name(), QStringLiteral("https://127.0.0.1:%1").arg(listener.Port()));

    HttpChannelOptions trusting;
    // The server's own certificate serves as the client's list of authorities, so the client can
    // verify it without any authority installed on the machine.
    trusting.caFile = tls.CertificateFile();
    EXPECT_EQ(CallThrough(listener, trusting), kEchoed);

    // Speaks plain HTTP to the TLS port: the call has to fail rather than be answered unencrypted.
    HttpFacadeChannel plain(HttpServerAddress{"127.0.0.1", quint16(listener.Port()), false});
    EXPECT_THROW(plain.Call("Probe", "Echo", {}), EOleException);
}

// Whether a TLS handshake with the port succeeds for a client that offers only the ciphers
// (TLS 1.2 and older) and speaks the protocol versions up to the maximum.
bool HandshakeSucceeds(int port, const char* ciphers, int maxVersion)
{
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // At its default level OpenSSL may already hold back weak ciphers and old versions on the
    // client's side. Level 0 lets the client offer them, so that it is the server's choice that is
    // tested.
    SSL_CTX_set_security_level(context.get(), 0);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_VERSION);
    SSL_CTX_set_max_proto_version(context.get(), maxVersion);
    // This list rules TLS 1.2 and older only; the suites of TLS 1.3 are set apart and stay at
    // their defaults. A client allowed to use 1.3 can therefore agree even when the list holds
    // nothing the server accepts.
    if (SSL_CTX_set_cipher_list(context.get(), ciphers) != 1)
        throw Exception("The test client cannot offer the ciphers");
    RawConnection connection(port);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    // The SSL object only borrows the descriptor; the connection closes it, and as it was declared
    // first it outlives the SSL object. The client does not verify the certificate, so the result
    // depends on versions and ciphers alone.
    SSL_set_fd(tls.get(), connection.Socket());
    return SSL_connect(tls.get()) == 1;
}

TEST_F(HttpListenerTest, HttpsAgreesOnlyToForwardSecretCiphersFromTls12On)
{
    // An RSA key, because the TLS 1.2 ciphers below authenticate with RSA: with an elliptic-curve
    // certificate they would be refused for want of a fitting key, whatever the listener allows.
    const TlsFiles tls(test::TestKeyType::Rsa2048);
    HttpListenerOptions options = LoopbackOptions();
    options.certificateFile = tls.CertificateFile();
    options.keyFile = tls.KeyFile();
    const int port = Listen(options).Port();
    // The first two exchange keys by RSA itself, without forward secrecy. The third has forward
    // secrecy but no authenticated encryption, and is refused as well. The fourth offers a cipher
    // accepted below, but TLS 1.1 at most. The last repeats the first cipher with TLS 1.3 allowed,
    // which does not depend on the list.
    const struct {
        const char* ciphers;
        int maxVersion;
        bool agreed;
    } cases[] = {
        {"AES128-SHA", TLS1_2_VERSION, false},
        {"AES256-GCM-SHA384", TLS1_2_VERSION, false},
        {"ECDHE-RSA-AES128-SHA", TLS1_2_VERSION, false},
        {"ECDHE-RSA-AES128-GCM-SHA256", TLS1_1_VERSION, false},
        {"ECDHE-RSA-AES128-GCM-SHA256", TLS1_2_VERSION, true},
        {"ECDHE-RSA-CHACHA20-POLY1305", TLS1_2_VERSION, true},
        {"AES128-SHA", TLS1_3_VERSION, true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(HandshakeSucceeds(port, test.ciphers, test.maxVersion), test.agreed) << test.ciphers << " " << test.maxVersion;
}

TEST(HttpListenerSetup, RefusesWhatItCannotListenWith)
{
    const TlsFiles tls;
    // Stays alive through the whole test, so that its port is really in use when the second case
    // tries to bind it.
    const HttpListener taken(std::make_shared<EchoEndpoint>(), LoopbackOptions());
    struct SetupCase {
        const char* name;
        QString address;
        QString certificate;
        QString key;
    };
    // The address of no interface comes from a range reserved for documentation, which no machine
    // should have. In the last case the file exists and is readable PEM but holds no certificate,
    // unlike the missing file before it.
    const SetupCase cases[] = {
        {"no port", "127.0.0.1", {}, {}},
        {"port in use", QStringLiteral("127.0.0.1:%1").arg(taken.Port()), {}, {}},
        {"an address of no interface here", "192.0.2.1:0", {}, {}},
        {"a certificate without a key", "127.0.0.1:0", tls.CertificateFile(), {}},
        {"a key without a certificate", "127.0.0.1:0", {}, tls.KeyFile()},
        {"a missing certificate file", "127.0.0.1:0", tls.CertificateFile() + ".missing", tls.KeyFile()},
        {"the key as certificate", "127.0.0.1:0", tls.KeyFile(), tls.KeyFile()},
    };
    for (const SetupCase& setup : cases) {
        HttpListenerOptions options;
        options.address = setup.address;
        options.certificateFile = setup.certificate;
        options.keyFile = setup.key;
        // The constructor itself has to throw: address, port and certificate are checked there, so
        // a listener that exists is one that listens.
        EXPECT_THROW(HttpListener(std::make_shared<EchoEndpoint>(), options), HttpListenerError) << setup.name;
    }
}

// `address` without a value means that the text must be refused.
struct AddressCase {
    const char* text;
    std::optional<ListenAddress> address;
};

class ListenAddressParse : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ListenAddressParse, ReadsHostAndPort)
{
    const std::optional<ListenAddress> parsed = ParseListenAddress(GetParam().text);
    // Stops the test when only one side has a value; past this line a parsed address also means an
    // expected one, so both can be read.
    ASSERT_EQ(parsed.has_value(), GetParam().address.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->host, GetParam().address->host);
        EXPECT_EQ(parsed->port, GetParam().address->port);
    }
}

// Port 0 is valid and so is 65535, the largest; 65536 is refused, not wrapped around to 0. An IPv6
// host needs its brackets, which the result no longer has: "[::1]:8443" gives "::1" and 8443.
// Without them the last colon could belong to the address, so "::1:7400" is refused, as is a URL
// with its scheme.
INSTANTIATE_TEST_SUITE_P(HttpListener, ListenAddressParse,
                         ::testing::Values(AddressCase{"127.0.0.1:7400", ListenAddress{"127.0.0.1", 7400}},
                                           AddressCase{"0.0.0.0:0", ListenAddress{"0.0.0.0", 0}},
                                           AddressCase{"clinic-server.local:65535", ListenAddress{"clinic-server.local", 65535}},
                                           AddressCase{"[::1]:8443", ListenAddress{"::1", 8443}},
                                           AddressCase{"127.0.0.1:65536", std::nullopt}, AddressCase{"127.0.0.1", std::nullopt},
                                           AddressCase{":7400", std::nullopt}, AddressCase{"::1:7400", std::nullopt},
                                           AddressCase{"host:-1", std::nullopt}, AddressCase{"host:74a", std::nullopt},
                                           AddressCase{"", std::nullopt}, AddressCase{"http://host:80", std::nullopt}));

} // namespace
} // namespace qor
