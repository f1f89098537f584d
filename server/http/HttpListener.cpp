#include "HttpListener.h"

#include "FacadeChannel.h"

#include <QFile>
#include <QRegularExpression>
#include <httplib.h>

namespace qor {

namespace {

constexpr size_t kKeepAliveRequests = 10000;

const std::string kFacadePath = "/facade";
const std::string kCborType = "application/cbor";

constexpr int kMethodNotAllowed = 405;
constexpr int kPayloadTooLarge = 413;
constexpr int kUnsupportedMediaType = 415;
constexpr int kInternalServerError = 500;

// The media type of a Content-Type header, without parameters, in lower case.
std::string MediaType(const std::string& contentType)
{
    const QString type = QString::fromStdString(contentType).section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type.toStdString();
}

std::unique_ptr<httplib::Server> MakeServer(const HttpListenerOptions& options)
{
    if (options.certificateFile.isEmpty() != options.keyFile.isEmpty())
        throw HttpListenerError(QStringLiteral("HTTPS needs both a certificate and a key file"));
    if (options.certificateFile.isEmpty())
        return std::make_unique<httplib::Server>();
    const std::string certificate = QFile::encodeName(options.certificateFile).toStdString();
    const std::string key = QFile::encodeName(options.keyFile).toStdString();
    auto server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    if (!server->is_valid())
        throw HttpListenerError(QStringLiteral("The certificate %1 or the key %2 cannot be loaded")
                                    .arg(options.certificateFile, options.keyFile));
    return server;
}

// Lets a restarted server bind while old connections linger, but not a second server share the
// port (the library's default would let it, and the two would split the connections).
void AllowRestartOnly(socket_t socket)
{
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void RefuseMethod(const httplib::Request&, httplib::Response& response)
{
    response.status = kMethodNotAllowed;
    response.set_header("Allow", "POST");
}

// Reads the body up to the cap; false when it is larger.
bool ReadBody(const httplib::ContentReader& reader, qint64 maxBodySize, QByteArray& body)
{
    bool tooLarge = false;
    reader([&](const char* data, size_t length) {
        if (body.size() + qint64(length) > maxBodySize) {
            tooLarge = true;
            return false;
        }
        body.append(data, qsizetype(length));
        return true;
    });
    return !tooLarge;
}

} // namespace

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

HttpListener::HttpListener(std::shared_ptr<FacadeEndpoint> endpoint, const HttpListenerOptions& options)
{
    const std::optional<ListenAddress> address = ParseListenAddress(options.address);
    if (!address)
        throw HttpListenerError(QStringLiteral("Invalid listen address \"%1\": expected host:port").arg(options.address));
    m_address = *address;
    m_server = MakeServer(options);
    m_secure = !options.certificateFile.isEmpty();

    const size_t threads = size_t(std::max(1, options.threads));
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    m_server->set_payload_max_length(size_t(options.maxBodySize));
    m_server->set_socket_options(AllowRestartOnly);
    m_server->set_tcp_nodelay(true); // a reply does not wait for the client's delayed acknowledgement
    // A workstation keeps one connection for its session instead of reconnecting every few calls.
    m_server->set_keep_alive_max_count(kKeepAliveRequests);
    // An idle connection closes after a second; the calls of one user action come closer than
    // that, and Stop() waits for idle connections no longer.
    m_server->set_keep_alive_timeout(1);
    Route(std::move(endpoint), options.maxBodySize);

    const std::string host = m_address.host.toStdString();
    m_port = m_address.port == 0 ? m_server->bind_to_any_port(host)
                                 : (m_server->bind_to_port(host, m_address.port) ? m_address.port : -1);
    if (m_port <= 0)
        throw HttpListenerError(QStringLiteral("Cannot listen on %1").arg(options.address));
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Stop() only ends a server that runs; until then connections queue on the bound socket.
    while (!m_server->is_running())
        std::this_thread::yield();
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
    if (!m_thread.joinable())
        return;
    m_server->stop();
    m_thread.join();
}

void HttpListener::Route(std::shared_ptr<FacadeEndpoint> endpoint, qint64 maxBodySize)
{
    m_server->Post(kFacadePath, [endpoint, maxBodySize](const httplib::Request& request, httplib::Response& response,
                                                        const httplib::ContentReader& reader) {
        if (MediaType(request.get_header_value("Content-Type")) != kCborType) {
            response.status = kUnsupportedMediaType;
            return;
        }
        QByteArray body;
        if (!ReadBody(reader, maxBodySize, body)) {
            response.status = kPayloadTooLarge;
            response.set_header("Connection", "close");
            return;
        }
        const QByteArray reply = endpoint->Handle(body);
        response.set_content(reply.constData(), size_t(reply.size()), kCborType.c_str());
    });
    m_server->Get(kFacadePath, RefuseMethod);
    m_server->Put(kFacadePath, RefuseMethod);
    m_server->Patch(kFacadePath, RefuseMethod);
    m_server->Delete(kFacadePath, RefuseMethod);
    m_server->Options(kFacadePath, RefuseMethod);
    // The library would put the exception's text in a header; the client learns nothing of it.
    m_server->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = kInternalServerError;
    });
}

} // namespace qor
