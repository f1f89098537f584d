/*
 * Carries a facade call to the server as one HTTP POST over a kept connection. Call encodes the
 * request, Post sends it and sorts out the outcome, and the reply bytes are decoded back into
 * results or an exception. The client, its socket and the time of last use are shared by all
 * calls, so Post holds the mutex from the check of the old connection until the outcome is known.
 * Send makes a single try and records how it ended in an Attempt; Post alone decides whether a
 * second try is allowed.
 */
#include "HttpFacadeChannel.h"

#include "CoalescingHttpClient.h"
#include "HttpReplyCollector.h"

#include <QFile>
#include <QRegularExpression>
#include <httplib.h>
#include <openssl/x509.h>
#include <csignal>
#include <poll.h>

namespace qor {

namespace {

const std::string kFacadePath = "/facade";
const std::string kCborContentType = "application/cbor";

// A peer that closes a TLS connection during a write would otherwise end the process.
void IgnoreBrokenPipes()
{
    // The signal disposition belongs to the whole process, so it is set once however many channels
    // are made, and only while it is still the default: a handler the program installed itself is
    // kept.
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGPIPE, SIG_IGN);
    });
}

// The concrete type matters after construction too: Send and VerificationProblem find out by
// dynamic_cast which of the two clients they hold.
std::unique_ptr<httplib::ClientImpl> MakeClient(const HttpServerAddress& address)
{
    const std::string host = address.host.toStdString();
    if (address.secure)
        return std::make_unique<httplib::SSLClient>(host, address.port);
    return std::make_unique<CoalescingHttpClient>(host, address.port);
}

} // namespace

QString HttpServerAddress::ToString() const
{
    const QString hostPart = host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("%1%2:%3").arg(secure ? QStringLiteral("https://") : QString(), hostPart).arg(port);
}

std::optional<HttpServerAddress> ParseHttpServerName(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(https://)?(?:\[([0-9a-f]*:[0-9a-f:.]*)\]|([a-z0-9](?:[a-z0-9.-]*[a-z0-9])?)):([0-9]{1,5})$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    // Five digits at most cannot overflow an int, but they still allow 0 and 65536 to 99999, which
    // the range check refuses before the narrowing to quint16.
    const int port = match.captured(4).toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    HttpServerAddress address;
    address.secure = match.hasCaptured(1);
    address.host = (match.hasCaptured(2) ? match.captured(2) : match.captured(3)).toLower();
    address.port = quint16(port);
    return address;
}

HttpFacadeChannel::HttpFacadeChannel(const HttpServerAddress& address, HttpChannelOptions options)
    : m_serverName(address.ToString()), m_options(std::move(options)), m_client(MakeClient(address))
{
    IgnoreBrokenPipes();
    // A TLS client whose context could not be created is reported here, before any call is tried.
    if (!m_client->is_valid())
        throw EOleException(kSecureConnectionFailed,
                            QStringLiteral("No secure connection to the server %1 can be set up.").arg(m_serverName));
    m_client->set_keep_alive(true);
    // Over TLS a request still goes out in two writes, and a large one ends in a short segment:
    // waiting to merge them would delay every call.
    m_client->set_tcp_nodelay(true);
    // No connection is made yet; the first Send opens it, so an unreachable server shows up in
    // Call and not in the constructor.
    m_client->set_connection_timeout(m_options.connectTimeout);
    m_client->set_read_timeout(m_options.readTimeout);
    m_client->set_write_timeout(m_options.readTimeout);
    if (address.secure) {
        m_client->enable_server_certificate_verification(true);
        if (!m_options.caFile.isEmpty())
            m_client->set_ca_cert_path(QFile::encodeName(m_options.caFile).toStdString());
    }
}

HttpFacadeChannel::~HttpFacadeChannel() = default;

QCborArray HttpFacadeChannel::Call(const QString& coClass, const QString& operation, const QCborArray& args)
{
    // Encoding stays outside the try block, so that arguments that cannot be sent are not reported
    // as an invalid reply of the server. An EOleException carrying the server's own error passes
    // through unchanged.
    const QByteArray reply = Post(EncodeRequest(coClass, operation, args));
    try {
        return DecodeResponse(reply);
    } catch (const FacadeProtocolError& error) {
        throw FacadeProtocolError(QStringLiteral("The server %1 sent an invalid reply. %2").arg(m_serverName, error.Message()));
    }
}

struct HttpFacadeChannel::Attempt {
    explicit Attempt(qint64 maxReplySize) : reply(maxReplySize) {}

    // No server can have acted on the request: no connection was made, or the request was not
    // written whole (a server acts on a whole request only).
    bool NeverReachedServer() const
    {
        // A connection timeout is left out, so an unreachable host costs the caller connectTimeout
        // once, not twice. A write that failed only after readTimeout is likewise reported instead
        // of sent again.
        return !done && (error == httplib::Error::Connection || (error == httplib::Error::Write && !pastReadTimeout));
    }

    HttpReplyCollector reply;
    bool done = false;
    httplib::Error error = httplib::Error::Success;
    bool pastReadTimeout = false;
};

QByteArray HttpFacadeChannel::Post(const QByteArray& body)
{
    const std::lock_guard lock(m_mutex);
    // Must come before Send: a request written to a connection the server is closing could fail in
    // a way that leaves open whether it ran, and then it may not be repeated.
    DropUnusableConnection();
    Attempt attempt = Send(body);
    if (attempt.NeverReachedServer()) {
        // Closing the old socket makes the second Send connect anew. There is no third try:
        // whatever this one ends in is reported.
        m_client->stop();
        attempt = Send(body);
    }
    // Set before any of the throws below, so a failed call counts as use of the connection too.
    m_lastUsed = std::chrono::steady_clock::now();

    const HttpReplyCollector& reply = attempt.reply;
    // Status and size are checked before done, because a collector that refuses a reply also makes
    // the send fail; the caller would otherwise get a general error instead of the HTTP status or
    // the limit. Status 0 means that no response head arrived.
    if (reply.Status() != 0 && reply.Status() != kHttpOk)
        throw EOleException(
            kCallFailed,
            QStringLiteral("The call to the server %1 failed: HTTP status %2.").arg(m_serverName).arg(reply.Status()));
    if (reply.TooLarge())
        throw EOleException(kCallFailed, QStringLiteral("The call to the server %1 failed: the reply exceeds %2 bytes.")
                                             .arg(m_serverName)
                                             .arg(m_options.maxReplySize));
    if (!attempt.done)
        RaiseSendFailure(attempt.error, attempt.pastReadTimeout);
    return reply.Body();
}

HttpFacadeChannel::Attempt HttpFacadeChannel::Send(const QByteArray& body)
{
    Attempt attempt(m_options.maxReplySize);
    httplib::Request request;
    request.method = "POST";
    request.path = kFacadePath;
    request.set_header("Content-Type", kCborContentType);
    request.set_header("Accept", kCborContentType);
    request.body.assign(body.constData(), size_t(body.size()));
    // The handlers refer to the collector inside attempt, which is sound because the request
    // holding them ends with this function.
    HttpReplyCollector& reply = attempt.reply;
    request.response_handler = [&reply](const httplib::Response& response) { return reply.Start(response); };
    request.content_receiver = [&reply](const char* data, size_t length, uint64_t, uint64_t) {
        return reply.Append(data, length);
    };

    httplib::Response response;
    const auto started = std::chrono::steady_clock::now();
    attempt.done = m_client->send(request, response, attempt.error);
    const auto* plain = dynamic_cast<const CoalescingHttpClient*>(m_client.get());
    // Whatever error the library gave, a plain request known to be unsent is recorded as a write
    // error, which is what lets NeverReachedServer permit the second try.
    if (!attempt.done && plain && plain->RequestUnsent())
        attempt.error = httplib::Error::Write;
    // The library reports a timeout and a lost connection with the same read or write error, so
    // the elapsed time has to tell them apart. With a readTimeout of 120000 ms, a read error after
    // 3 s is a lost connection, one after 120 s a timeout.
    attempt.pastReadTimeout = std::chrono::steady_clock::now() - started >= m_options.readTimeout;
    return attempt;
}

// A server sends nothing unasked on an idle connection: whatever is readable there is the end
// of the connection (its FIN, a reset, a TLS close alert), possibly not yet seen by the library.
void HttpFacadeChannel::DropUnusableConnection()
{
    // Also covers the first call, when m_lastUsed has no meaningful value yet.
    if (!m_client->is_socket_open())
        return;
    pollfd kept{m_client->socket(), POLLIN, 0};
    // The zero timeout makes this a mere look at the socket. Hang-ups and errors are reported even
    // though only POLLIN is requested, and a failing poll (-1) counts as closing too: a needless
    // reconnect costs little.
    const bool closing = ::poll(&kept, 1, 0) != 0;
    const bool idleTooLong = std::chrono::steady_clock::now() - m_lastUsed > m_options.keepAliveIdleLimit;
    if (closing || idleTooLong)
        m_client->stop();
}

void HttpFacadeChannel::RaiseSendFailure(httplib::Error error, bool pastReadTimeout) const
{
    switch (error) {
    case httplib::Error::Connection:
        throw EOleException(kServerUnavailable,
                            QStringLiteral("The server %1 is unavailable: no connection could be made.").arg(m_serverName));
    case httplib::Error::ConnectionTimeout:
        throw EOleException(kCallTimedOut, QStringLiteral("Connecting to the server %1 timed out after %2 ms.")
                                               .arg(m_serverName)
                                               .arg(m_options.connectTimeout.count()));
    case httplib::Error::Read:
    case httplib::Error::Write:
        if (pastReadTimeout)
            throw EOleException(kCallTimedOut, QStringLiteral("The server %1 did not answer within %2 ms.")
                                                   .arg(m_serverName)
                                                   .arg(m_options.readTimeout.count()));
        // Reached only when no try got the whole request out, since Post would have reported a
        // first try that may have run. The text can therefore rule out that the call was carried
        // out, which a read error cannot.
        if (error == httplib::Error::Write)
            throw EOleException(kCallFailed, QStringLiteral("The connection to the server %1 was lost before the call "
                                                            "was sent; nothing was carried out.")
                                                 .arg(m_serverName));
        throw EOleException(kCallFailed, QStringLiteral("The connection to the server %1 was lost during the call. The "
                                                        "call may have been carried out: check before repeating it.")
                                             .arg(m_serverName));
    case httplib::Error::SSLServerVerification:
        throw EOleException(kServerNotTrusted,
                            QStringLiteral("The server %1 is not trusted: %2.").arg(m_serverName, VerificationProblem()));
    case httplib::Error::SSLLoadingCerts:
        throw EOleException(kSecureConnectionFailed,
                            QStringLiteral("The CA certificates for the server %1 cannot be loaded from %2.")
                                .arg(m_serverName,
                                     m_options.caFile.isEmpty() ? QStringLiteral("the system store") : m_options.caFile));
    case httplib::Error::SSLConnection:
        throw EOleException(kSecureConnectionFailed,
                            QStringLiteral("The secure connection to the server %1 failed.").arg(m_serverName));
    default:
        break;
    }
    throw EOleException(kCallFailed, QStringLiteral("The call to the server %1 failed (%2).")
                                         .arg(m_serverName, QString::fromStdString(httplib::to_string(error))));
}

QString HttpFacadeChannel::VerificationProblem() const
{
    const auto* tls = dynamic_cast<const httplib::SSLClient*>(m_client.get());
    const long result = tls ? tls->get_openssl_verify_result() : X509_V_OK;
    // The chain itself verified, so the rejection that led here must come from the comparison of
    // the host name.
    if (result == X509_V_OK)
        return QStringLiteral("its certificate does not name this host");
    return QString::fromUtf8(X509_verify_cert_error_string(result));
}

} // namespace qor
