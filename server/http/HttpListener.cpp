#include "HttpListener.h"

#include "FacadeService.h"
#include "HttpConnection.h"

#include <QFile>
#include <QRegularExpression>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/strand.hpp>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace qor {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// TLS 1.2 with forward secrecy and authenticated encryption only; TLS 1.3's suites are all so.
constexpr const char* kTls12Ciphers = "ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL:!eNULL";

std::optional<asio::ssl::context> MakeTlsContext(const HttpListenerOptions& options)
{
    if (options.certificateFile.isEmpty() != options.keyFile.isEmpty())
        throw HttpListenerError(QStringLiteral("HTTPS needs both a certificate and a key file"));
    if (options.certificateFile.isEmpty())
        return std::nullopt;
    std::optional<asio::ssl::context> tls(std::in_place, asio::ssl::context::tls_server);
    tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                     asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    if (SSL_CTX_set_cipher_list(tls->native_handle(), kTls12Ciphers) != 1)
        throw HttpListenerError(QStringLiteral("The TLS ciphers cannot be set"));
    boost::system::error_code certificateError;
    boost::system::error_code keyError;
    tls->use_certificate_chain_file(QFile::encodeName(options.certificateFile).toStdString(), certificateError);
    if (!certificateError)
        tls->use_private_key_file(QFile::encodeName(options.keyFile).toStdString(), asio::ssl::context::pem, keyError);
    if (certificateError || keyError)
        throw HttpListenerError(QStringLiteral("The certificate %1 or the key %2 cannot be loaded")
                                    .arg(options.certificateFile, options.keyFile));
    return tls;
}

} // namespace

// The listener's running parts: the network threads, the acceptor and the open connections.
struct HttpListener::Serving {
    asio::io_context io;
    std::optional<asio::ssl::context> tls;
    std::shared_ptr<const HttpServingRules> rules;
    tcp::acceptor acceptor{asio::make_strand(io)};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::mutex mutex;
    std::vector<std::weak_ptr<HttpConnection>> connections;
    std::vector<std::thread> threads;

    void Bind(const ListenAddress& address);
    void Accept();
    void Track(std::shared_ptr<HttpConnection> connection);
    void Stop();
};

void HttpListener::Serving::Bind(const ListenAddress& address)
{
    boost::system::error_code error;
    tcp::resolver resolver(io);
    const auto endpoints = resolver.resolve(address.host.toStdString(), std::to_string(address.port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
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
        acceptor.close(ignored);
    }
    throw HttpListenerError(QStringLiteral("Cannot listen on %1:%2").arg(address.host).arg(address.port));
}

void HttpListener::Serving::Accept()
{
    acceptor.async_accept(asio::make_strand(io), [this](boost::system::error_code error, tcp::socket socket) {
        if (!acceptor.is_open())
            return;
        if (!error) {
            boost::system::error_code ignored;
            // A reply does not wait for the client's delayed acknowledgement.
            socket.set_option(tcp::no_delay(true), ignored);
            Track(StartHttpConnection(std::move(socket), rules, tls ? &*tls : nullptr));
        }
        Accept();
    });
}

void HttpListener::Serving::Track(std::shared_ptr<HttpConnection> connection)
{
    std::lock_guard lock(mutex);
    std::erase_if(connections, [](const std::weak_ptr<HttpConnection>& entry) { return entry.expired(); });
    connections.push_back(std::move(connection));
}

void HttpListener::Serving::Stop()
{
    std::promise<void> closed;
    asio::post(acceptor.get_executor(), [&] {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        closed.set_value();
    });
    closed.get_future().wait();
    {
        std::lock_guard lock(mutex);
        for (const std::weak_ptr<HttpConnection>& entry : connections) {
            if (const auto connection = entry.lock())
                connection->Stop();
        }
        connections.clear();
    }
    work.reset();
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
}

std::optional<ListenAddress> ParseListenAddress(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:\[([0-9A-Fa-f:.]+)\]|([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)):([0-9]{1,5})$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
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
    m_serving->rules = std::make_shared<const HttpServingRules>(
        HttpServingRules{std::move(service), options.maxBodySize, options.requestDeadline, options.idleTimeout});
    m_serving->Bind(m_address);
    m_port = m_serving->acceptor.local_endpoint().port();
    m_serving->Accept();
    for (int i = 0; i < std::max(1, options.networkThreads); ++i)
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

void HttpListener::Stop()
{
    if (m_serving && !m_serving->threads.empty())
        m_serving->Stop();
}

} // namespace qor
