/*
 * Binds one address, accepts connections on it and holds them within the configured limits. The
 * constructor fills a Serving, binds it, queues the first accept and then starts threads that run
 * its io_context. Accept, AcceptLater and Admit run one after another on the acceptor's strand,
 * and one accept is outstanding at a time. Stop comes in from the caller's thread, so the
 * connection list is shared with Admit under a mutex, while the acceptor itself is closed by a
 * handler posted to its strand.
 */
#include "HttpListener.h"

#include "FacadeService.h"
#include "HttpConnection.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/strand.hpp>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace qor {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// How long the acceptor waits after a failed accept (no descriptors left, say) before the next.
constexpr auto kAcceptRetryDelay = std::chrono::milliseconds(100);

// TLS 1.2 with forward secrecy and authenticated encryption only; TLS 1.3's suites are all so.
constexpr const char* kTls12Ciphers = "ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL:!eNULL";

std::optional<asio::ssl::context> MakeTlsContext(const HttpListenerOptions& options)
{
    // True when exactly one of the two paths is empty. With both empty the function returns
    // nullopt, which makes the listener speak plain HTTP.
    if (options.certificateFile.isEmpty() != options.keyFile.isEmpty())
        throw HttpListenerError(QStringLiteral("HTTPS needs both a certificate and a key file"));
    if (options.certificateFile.isEmpty())
        return std::nullopt;
    std::optional<asio::ssl::context> tls(std::in_place, asio::ssl::context::tls_server);
    tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 | asio::ssl::context::no_sslv3 |
                     asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    // This list governs TLS 1.2 alone: OpenSSL configures the TLS 1.3 suites separately, so they
    // stay at its defaults.
    if (SSL_CTX_set_cipher_list(tls->native_handle(), kTls12Ciphers) != 1)
        throw HttpListenerError(QStringLiteral("The TLS ciphers cannot be set"));
    boost::system::error_code certificateError;
    boost::system::error_code keyError;
    tls->use_certificate_chain_file(QFile::encodeName(options.certificateFile).toStdString(), certificateError);
    if (!certificateError)
        tls->use_private_key_file(QFile::encodeName(options.keyFile).toStdString(), asio::ssl::context::pem, keyError);
    if (certificateError || keyError)
        throw HttpListenerError(
            QStringLiteral("The certificate %1 or the key %2 cannot be loaded").arg(options.certificateFile, options.keyFile));
    return tls;
}

} // namespace

// An open connection as the listener counts it.
struct TrackedConnection {
    // Weak, so the list does not prolong a connection's life; MakeRoom drops the expired entries.
    std::weak_ptr<HttpConnection> connection;
    asio::ip::address peer;
    bool closing = false; // told to close: no longer counted
};

// The listener's running parts: the network threads, the acceptor and the open connections.
struct HttpListener::Serving {
    // Declared first and so destroyed last: the acceptor, the timer and the work guard below refer
    // to it.
    asio::io_context io;
    // Connections get a pointer into this, so it must stay in place until the network threads are
    // joined.
    std::optional<asio::ssl::context> tls;
    std::shared_ptr<const HttpServingRules> rules;
    int maxConnections = 0;
    int maxConnectionsPerAddress = 0;
    tcp::acceptor acceptor{asio::make_strand(io)};
    asio::steady_timer acceptRetry{acceptor.get_executor()};
    std::function<void(std::function<void()>)> acceptBackOff;
    std::atomic<int> acceptFailures{0};
    // Keeps io.run() from returning while nothing is pending; Stop releases it so that the threads
    // can end.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    // Guards connections, which Admit changes on a network thread and Stop on its caller's.
    std::mutex mutex;
    std::vector<TrackedConnection> connections;
    std::vector<std::thread> threads;

    void Bind(const ListenAddress& address);
    void Accept();
    void AcceptLater();
    void Admit(tcp::socket socket);
    bool MakeRoom(const asio::ip::address& peer);
    bool MakeRoomAmong(int limit, const std::function<bool(const TrackedConnection&)>& counted);
    void Stop();
};

void HttpListener::Serving::Bind(const ListenAddress& address)
{
    // A failed resolve leaves no endpoints, so the loop is skipped and the throw at the end
    // reports it too.
    boost::system::error_code error;
    tcp::resolver resolver(io);
    const auto endpoints = resolver.resolve(address.host.toStdString(), std::to_string(address.port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
    // The first endpoint that passes all four steps is the one listened on; a name with several
    // addresses does not get a socket for each.
    for (const auto& entry : endpoints) {
        error.clear();
        acceptor.open(entry.endpoint().protocol(), error);
        // A restarted server binds while old connections linger; a second server on the port
        // is still refused.
        if (!error)
            acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error)
            acceptor.bind(entry.endpoint(), error);
        if (!error)
            acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (!error)
            return;
        boost::system::error_code ignored;
        // Reopening an open acceptor fails, so it is closed before the next endpoint is tried.
        acceptor.close(ignored);
    }
    throw HttpListenerError(QStringLiteral("Cannot listen on %1:%2").arg(address.host).arg(address.port));
}

void HttpListener::Serving::Accept()
{
    // Each accepted socket gets a strand of its own, so connections run in parallel while the
    // handler itself stays on the acceptor's strand.
    acceptor.async_accept(asio::make_strand(io), [this](boost::system::error_code error, tcp::socket socket) {
        // Stop closes the acceptor, and an accept that completed just before may still be queued
        // here: it must neither admit its socket nor accept again.
        if (!acceptor.is_open())
            return;
        if (error)
            return AcceptLater();
        Admit(std::move(socket));
        Accept();
    });
}

// Accepting at once again would fail again at once while descriptors are short.
void HttpListener::Serving::AcceptLater()
{
    ++acceptFailures;
    if (acceptBackOff) {
        acceptBackOff([this] {
            // The callback may come from any thread, so the open check and the accept are moved to
            // the acceptor's strand.
            asio::post(acceptor.get_executor(), [this] {
                if (acceptor.is_open())
                    Accept();
            });
        });
        return;
    }
    acceptRetry.expires_after(kAcceptRetryDelay);
    // The error code is not needed: after a cancel by Stop the acceptor is already closed, which
    // ends the chain.
    acceptRetry.async_wait([this](boost::system::error_code) {
        if (acceptor.is_open())
            Accept();
    });
}

void HttpListener::Serving::Admit(tcp::socket socket)
{
    boost::system::error_code error;
    // Fails when the client has already gone; the socket is then dropped without taking up a
    // place.
    const tcp::endpoint peer = socket.remote_endpoint(error);
    std::lock_guard lock(mutex);
    if (error || !MakeRoom(peer.address()))
        return; // the socket closes as it goes
    // A reply does not wait for the client's delayed acknowledgement.
    socket.set_option(tcp::no_delay(true), error);
    connections.push_back({StartHttpConnection(std::move(socket), rules, tls ? &*tls : nullptr), peer.address()});
}

// Whether a connection from `peer` may be opened, once the connection idle the longest is
// closed where a limit is reached.
bool HttpListener::Serving::MakeRoom(const asio::ip::address& peer)
{
    std::erase_if(connections, [](const TrackedConnection& entry) { return entry.connection.expired(); });
    const bool addressLimited = !peer.is_loopback() &&
                                !(peer.is_v6() && peer.to_v6().is_v4_mapped() && peer.to_v6().to_v4().is_loopback());
    if (addressLimited &&
        !MakeRoomAmong(maxConnectionsPerAddress, [&](const TrackedConnection& entry) { return entry.peer == peer; }))
        return false;
    // Runs after the address limit, so a connection closed there already counts as gone. With
    // limits of 128 and 1024, both reached, closing one of the peer's leaves 1023 open and no
    // second one is closed.
    return MakeRoomAmong(maxConnections, [](const TrackedConnection&) { return true; });
}

// The caller holds the mutex, which also keeps oldestIdle valid, as it points into the vector.
// With limit 2 and two connections idle since second 5 and second 9, the first is closed and the
// newcomer takes its place.
bool HttpListener::Serving::MakeRoomAmong(int limit, const std::function<bool(const TrackedConnection&)>& counted)
{
    if (limit <= 0)
        return true;
    int open = 0;
    TrackedConnection* oldestIdle = nullptr;
    std::shared_ptr<HttpConnection> oldestConnection;
    std::optional<std::chrono::steady_clock::time_point> oldestSince;
    for (TrackedConnection& entry : connections) {
        if (entry.closing || !counted(entry))
            continue;
        ++open;
        auto connection = entry.connection.lock();
        const auto since = connection ? connection->IdleSince() : std::nullopt;
        if (since && (!oldestSince || *since < *oldestSince)) {
            oldestSince = since;
            oldestIdle = &entry;
            // Holding the strong reference keeps the connection alive from this scan to
            // CloseIfIdle.
            oldestConnection = std::move(connection);
        }
    }
    if (open < limit)
        return true;
    // One that began a request meanwhile stays open: the new connection is refused.
    if (!oldestIdle || !oldestConnection->CloseIfIdle())
        return false;
    // The entry stays listed until the connection object is gone; without the flag it would still
    // fill a place and the next newcomer would close another connection.
    oldestIdle->closing = true;
    return true;
}

// Needs running network threads, since the posted handler is waited for, and must not be called on
// one of them, as it joins them all.
void HttpListener::Serving::Stop()
{
    std::promise<void> closed;
    // Once this has run, no accept handler admits anything more, so the list walked below is
    // complete. Capturing locals by reference holds because the wait follows.
    asio::post(acceptor.get_executor(), [&] {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        acceptRetry.cancel();
        closed.set_value();
    });
    closed.get_future().wait();
    {
        std::lock_guard lock(mutex);
        for (const TrackedConnection& entry : connections) {
            if (const auto connection = entry.connection.lock())
                connection->Stop();
        }
        connections.clear();
    }
    // Each run() now returns when the last pending operation is done, so the joins wait for the
    // connections to finish.
    work.reset();
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
}

std::optional<ListenAddress> ParseListenAddress(const QString& text)
{
    // "[::1]:7400" gives host "::1" and port 7400; "::1:7400" does not match, since a host without
    // brackets may hold no colon. Whether the bracketed text is a real address shows only when
    // Bind resolves it.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:\[([0-9A-Fa-f:.]+)\]|([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)):([0-9]{1,5})$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // At most five digits, so toInt cannot overflow; 70000 matches the pattern and is refused
    // below.
    const int port = match.captured(3).toInt();
    if (port > 65535)
        return std::nullopt;
    return ListenAddress{match.hasCaptured(1) ? match.captured(1) : match.captured(2), port};
}

HttpListener::HttpListener(std::shared_ptr<FacadeService> service, const HttpListenerOptions& options)
{
    const std::optional<ListenAddress> address = ParseListenAddress(options.address);
    if (!address)
        throw HttpListenerError(QStringLiteral("Invalid listen address \"%1\": expected host:port").arg(options.address));
    m_address = *address;
    m_serving = std::make_unique<Serving>();
    m_serving->tls = MakeTlsContext(options);
    m_secure = m_serving->tls.has_value();
    // Rules, limits and the back-off are set before any thread starts, as the handlers read them
    // without a lock.
    m_serving->rules = std::make_shared<const HttpServingRules>(
        HttpServingRules{std::move(service), options.maxBodySize, options.requestDeadline, options.idleTimeout});
    m_serving->maxConnections = options.maxConnections;
    m_serving->maxConnectionsPerAddress = options.maxConnectionsPerAddress;
    m_serving->acceptBackOff = options.acceptBackOff;
    m_serving->Bind(m_address);
    // Asked from the socket, since for port 0 the system picks the number during Bind.
    m_port = m_serving->acceptor.local_endpoint().port();
    m_serving->Accept();
    // With 12 hardware threads this gives 6, with 2 it gives 2.
    const int networkThreads = options.networkThreads > 0 ? options.networkThreads : std::max(2, QThread::idealThreadCount() / 2);
    for (int i = 0; i < networkThreads; ++i)
        m_serving->threads.emplace_back([serving = m_serving.get()] { serving->io.run(); });
}

HttpListener::HttpListener(std::shared_ptr<FacadeEndpoint> endpoint, const HttpListenerOptions& options)
    : HttpListener(std::make_shared<PooledFacadeService>(std::move(endpoint), options.workers), options)
{
}

HttpListener::~HttpListener()
{
    Stop();
}

QString HttpListener::Name() const
{
    const QString host = m_address.host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(m_address.host) : m_address.host;
    return QStringLiteral("%1%2:%3").arg(m_secure ? QStringLiteral("https://") : QString(), host).arg(m_port);
}

int HttpListener::AcceptFailures() const
{
    // Still readable after Stop, which ends the threads but keeps m_serving.
    return m_serving->acceptFailures.load();
}

void HttpListener::Stop()
{
    // The thread list is empty after the first Stop, so the destructor's call after an explicit
    // one does nothing.
    if (m_serving && !m_serving->threads.empty())
        m_serving->Stop();
}

} // namespace qor
