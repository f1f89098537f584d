#include "HttpConnection.h"

#include "FacadeService.h"

#include <QByteArray>
#include <QString>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <array>
#include <atomic>
#include <cerrno>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <sys/socket.h>

namespace qor {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// A request body read straight into the QByteArray the service gets. It is held to the
// listener's cap and, once its first bytes say which call it is, to the service's cap for that
// call: a declared length over it is refused then, before the rest is read, and a chunked body
// as soon as its running count passes it.
struct CappedBody {
    struct value_type {
        QByteArray bytes;
        const FacadeService* service = nullptr;
        qint64 limit = 0;
        bool limitKnown = false; // the service's cap has been applied
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : m_body(body)
        {
        }

        void init(const boost::optional<std::uint64_t>& length, beast::error_code& error)
        {
            m_declared = length;
            error = {};
        }

        template <class ConstBufferSequence>
        size_t put(const ConstBufferSequence& buffers, beast::error_code& error)
        {
            const size_t size = asio::buffer_size(buffers);
            if (m_body.bytes.size() + qint64(size) > m_body.limit) {
                error = http::error::body_limit;
                return 0;
            }
            try {
                for (const asio::const_buffer buffer : beast::buffers_range_ref(buffers))
                    m_body.bytes.append(static_cast<const char*>(buffer.data()), qsizetype(buffer.size()));
            } catch (const std::bad_alloc&) {
                // The server is short of memory: this request is dropped, the server goes on.
                error = make_error_code(boost::system::errc::not_enough_memory);
                return 0;
            }
            error = {};
            if (!m_body.limitKnown)
                ApplyServiceLimit(error);
            return size;
        }

        void finish(beast::error_code& error) { error = {}; }

    private:
        void ApplyServiceLimit(beast::error_code& error)
        {
            const std::optional<qint64> limit = m_body.service->RequestSizeLimit(m_body.bytes);
            if (!limit)
                return;
            m_body.limitKnown = true;
            m_body.limit = std::min(m_body.limit, *limit);
            if (m_declared.value_or(quint64(m_body.bytes.size())) > quint64(m_body.limit))
                error = http::error::body_limit;
        }

        value_type& m_body;
        boost::optional<std::uint64_t> m_declared;
    };
};

using RequestParser = http::request_parser<CappedBody>;

const beast::string_view kFacadePath = "/facade";
constexpr const char* kCborType = "application/cbor";
constexpr size_t kFirstReadSize = 4096;
// A facade call's body declared longer than this, or sent in chunks, is read on only once the
// service found the session its first bytes name open (FacadeService::CheckSession).
constexpr quint64 kSessionCheckedBodySize = 1 << 20;

// The media type of a Content-Type header, without parameters, in lower case.
bool IsCbor(beast::string_view contentType)
{
    const QString type =
        QString::fromUtf8(contentType.data(), qsizetype(contentType.size())).section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type == QLatin1StringView(kCborType);
}

// The path of a request target, without its query.
beast::string_view PathOf(beast::string_view target)
{
    return target.substr(0, target.find('?'));
}

template <class Stream>
class Connection final : public HttpConnection, public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, std::shared_ptr<const HttpServingRules> rules)
        : m_stream(std::move(stream)), m_rules(std::move(rules))
    {
    }

    void Start()
    {
        MarkIdle();
        asio::post(m_stream.get_executor(), [self = this->shared_from_this()] { self->Begin(); });
    }

    void Stop() override
    {
        asio::post(m_stream.get_executor(), [self = this->shared_from_this()] {
            self->m_stopping = true;
            if (!self->m_answering)
                self->Close();
        });
    }

    std::optional<std::chrono::steady_clock::time_point> IdleSince() const override
    {
        const auto since = m_idleSince.load();
        if (since == kBusy || since == kClosing)
            return std::nullopt;
        return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(since));
    }

    bool CloseIfIdle() override
    {
        auto since = m_idleSince.load();
        if (since == kBusy || since == kClosing || !m_idleSince.compare_exchange_strong(since, kClosing))
            return false;
        asio::post(m_stream.get_executor(), [self = this->shared_from_this()] { self->Close(); });
        return true;
    }

private:
    static constexpr std::chrono::steady_clock::rep kBusy = 0;
    static constexpr std::chrono::steady_clock::rep kClosing = -1; // told to close while idle

    enum class Status : unsigned {
        Ok = 200,
        NotFound = 404,
        MethodNotAllowed = 405,
        PayloadTooLarge = 413,
        UnsupportedMediaType = 415,
        InternalServerError = 500
    };

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(m_stream); }

    // The client's IP address; empty once the socket is gone.
    QString PeerAddress()
    {
        boost::system::error_code error;
        const auto peer = Tcp().socket().remote_endpoint(error);
        return error ? QString() : QString::fromStdString(peer.address().to_string());
    }

    void Begin()
    {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            WaitForRequest();
        } else {
            Tcp().expires_after(m_rules->requestDeadline);
            m_stream.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code error) {
                if (error)
                    self->Close();
                else
                    self->WaitForRequest();
            });
        }
    }

    // An idle connection waits for its next request's first bytes; the request's deadline runs
    // from them.
    void WaitForRequest()
    {
        if (m_stopping)
            return Close();
        if (m_buffer.size() > 0)
            return ReadHeader();
        MarkIdle();
        Tcp().expires_after(m_rules->idleTimeout);
        m_stream.async_read_some(m_buffer.prepare(kFirstReadSize),
                                 [self = this->shared_from_this()](beast::error_code error, size_t bytes) {
                                     if (error || self->m_stopping)
                                         return self->Close();
                                     self->m_buffer.commit(bytes);
                                     self->ReadHeader();
                                 });
    }

    // Keeps the time the connection became idle: after a TLS handshake it still is.
    void MarkIdle()
    {
        auto busy = kBusy;
        m_idleSince.compare_exchange_strong(busy, std::chrono::steady_clock::now().time_since_epoch().count());
    }

    void ReadHeader()
    {
        m_idleSince = kBusy;
        m_parser.emplace();
        m_parser->body_limit(quint64(m_rules->maxBodySize));
        m_parser->get().body().service = m_rules->service.get();
        m_parser->get().body().limit = m_rules->maxBodySize;
        Tcp().expires_after(m_rules->requestDeadline);
        http::async_read_header(m_stream, m_buffer, *m_parser,
                                [self = this->shared_from_this()](beast::error_code error, size_t) { self->OnHeader(error); });
    }

    // False when the read failed: a body over the limit (the parser refuses a declared length
    // with the header already) is answered with 413, anything else closes the connection.
    bool ReadSucceeded(beast::error_code error)
    {
        if (error == http::error::body_limit)
            Respond(Status::PayloadTooLarge);
        else if (error)
            Close();
        return !error;
    }

    void OnHeader(beast::error_code error)
    {
        if (!ReadSucceeded(error))
            return;
        if (!m_parser->is_done() && !Misdirected() &&
            m_parser->content_length().value_or(kSessionCheckedBodySize + 1) > kSessionCheckedBodySize)
            return ReadUntilSessionChecked();
        ReadBody();
    }

    // What a request that is no facade call is answered; nothing for a facade call.
    std::optional<Status> Misdirected() const
    {
        const auto& request = m_parser->get();
        if (PathOf(request.target()) != kFacadePath)
            return Status::NotFound;
        if (request.method() != http::verb::post)
            return Status::MethodNotAllowed;
        if (!IsCbor(request[http::field::content_type]))
            return Status::UnsupportedMediaType;
        return std::nullopt;
    }

    // Reads the body's first bytes until they name the call's session for the service to check;
    // a refusal is the reply, with the rest of the body left unread.
    void ReadUntilSessionChecked()
    {
        http::async_read_some(m_stream, m_buffer, *m_parser, [self = this->shared_from_this()](beast::error_code error, size_t) {
            if (!self->ReadSucceeded(error))
                return;
            if (self->m_parser->is_done())
                return self->OnBody({});
            const QByteArray& head = self->m_parser->get().body().bytes;
            auto checked = [self, work = asio::make_work_guard(self->m_stream.get_executor())](QByteArray refusal) mutable {
                const auto executor = self->m_stream.get_executor();
                asio::post(executor, [self = std::move(self), work = std::move(work), refusal = std::move(refusal)]() mutable {
                    if (refusal.isEmpty())
                        self->ReadBody();
                    else
                        self->Respond(Status::Ok, std::move(refusal));
                });
            };
            if (!self->m_rules->service->CheckSession(head, std::move(checked)))
                self->ReadUntilSessionChecked();
        });
    }

    void ReadBody()
    {
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = this->shared_from_this()](beast::error_code error, size_t) { self->OnBody(error); });
    }

    void OnBody(beast::error_code error)
    {
        if (!ReadSucceeded(error))
            return;
        if (const std::optional<Status> status = Misdirected())
            return Respond(*status);
        HandOver();
    }

    // The service answers on its own time; meanwhile the connection has nothing pending, and
    // the work guard keeps the listener's threads running for the reply.
    void HandOver()
    {
        Tcp().expires_never();
        m_answering = true;
        QByteArray request = std::move(m_parser->get().body().bytes);
        // The callback hands the connection and the guard on to the network thread: whatever
        // it leaves on the worker thread must not end the listener's service there.
        m_rules->service->Submit(std::move(request), {PeerAddress()},
                                 [self = this->shared_from_this(), work = asio::make_work_guard(m_stream.get_executor())](
                                     QByteArray reply) mutable { Deliver(std::move(self), std::move(reply), std::move(work)); });
    }

    // On the thread that made the reply. Over plain TCP the reply goes into the socket from here
    // when the socket takes it without waiting, so that the client has it without a network
    // thread waking first; the connection goes on, or writes the rest, on its strand. The
    // connection and the guard go along with it: no reference to either stays on this thread.
    template <class WorkGuard>
    static void Deliver(std::shared_ptr<Connection> self, QByteArray reply, WorkGuard work)
    {
        const Status status = reply.isEmpty() ? Status::InternalServerError : Status::Ok;
        const bool keepAlive = self->KeepsAlive(status);
        std::string head = ResponseHead(status, reply.size(), keepAlive);
        size_t sent = 0;
        bool failed = false;
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>)
            failed = !self->SendAtOnce(head, reply, sent);
        const auto executor = self->m_stream.get_executor();
        asio::post(executor, [self = std::move(self), work = std::move(work), head = std::move(head), reply = std::move(reply),
                              keepAlive, sent, failed]() mutable {
            self->m_head = std::move(head);
            self->m_reply = std::move(reply);
            if (failed)
                return self->Written(keepAlive, asio::error::connection_reset);
            self->Write(keepAlive, sent);
        });
    }

    // Whether the reply leaves the connection open for the next request. Read from any thread:
    // the parser is the connection's alone while its request is with the service.
    bool KeepsAlive(Status status) const
    {
        // A body left unread (413) would be taken for the next request.
        return status != Status::PayloadTooLarge && !m_stopping && m_parser->is_done() && m_parser->get().keep_alive();
    }

    // The status line and headers of a reply.
    static std::string ResponseHead(Status status, qsizetype bodySize, bool keepAlive)
    {
        http::response<http::empty_body> response;
        response.version(11);
        response.result(unsigned(status));
        if (status == Status::MethodNotAllowed)
            response.set(http::field::allow, "POST");
        if (bodySize > 0)
            response.set(http::field::content_type, kCborType);
        response.content_length(quint64(bodySize));
        response.keep_alive(keepAlive);
        std::ostringstream text;
        text << response.base();
        return std::move(text).str();
    }

    // Sends what the socket takes of the head and the body without waiting; false when the
    // connection is gone (the client closed it meanwhile).
    bool SendAtOnce(const std::string& head, const QByteArray& body, size_t& sent)
    {
        iovec parts[2] = {{const_cast<char*>(head.data()), head.size()},
                          {const_cast<char*>(body.constData()), size_t(body.size())}};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = body.isEmpty() ? 1 : 2;
        ssize_t written;
        do
            written = ::sendmsg(Tcp().socket().native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
        while (written < 0 && errno == EINTR);
        if (written < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        sent = size_t(written);
        return true;
    }

    void Respond(Status status, QByteArray body = {})
    {
        m_answering = true;
        const bool keepAlive = KeepsAlive(status);
        m_head = ResponseHead(status, body.size(), keepAlive);
        m_reply = std::move(body);
        Write(keepAlive, 0);
    }

    // Writes the reply in m_head and m_reply from byte `from` of the two. The reply's deadline
    // also bounds the wait for the client's end after a reply that closes (Linger).
    void Write(bool keepAlive, size_t from)
    {
        Tcp().expires_after(m_rules->requestDeadline);
        const size_t headSize = m_head.size();
        if (from == headSize + size_t(m_reply.size()))
            return Written(keepAlive, {});
        const size_t fromHead = std::min(from, headSize);
        const size_t fromBody = from - fromHead;
        const std::array<asio::const_buffer, 2> parts = {asio::buffer(m_head.data() + fromHead, headSize - fromHead),
                                                         asio::buffer(m_reply.constData() + fromBody,
                                                                      size_t(m_reply.size()) - fromBody)};
        asio::async_write(m_stream, parts, [self = this->shared_from_this(), keepAlive](beast::error_code error, size_t) {
            self->Written(keepAlive, error);
        });
    }

    void Written(bool keepAlive, beast::error_code error)
    {
        m_answering = false;
        m_head.clear();
        m_reply.clear();
        if (error)
            return Close();
        if (!keepAlive)
            return Linger();
        WaitForRequest();
    }

    // Closing with unread bytes would reset the connection and take the reply with it: the
    // client is told the end and what it still sends is read and dropped, until it closes or
    // the deadline set for the reply runs out.
    void Linger()
    {
        beast::error_code ignored;
        Tcp().socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        m_buffer.clear();
        Tcp().async_read_some(m_buffer.prepare(kFirstReadSize),
                              [self = this->shared_from_this()](beast::error_code error, size_t) {
                                  if (error)
                                      return self->Close();
                                  self->Linger();
                              });
    }

    void Close()
    {
        beast::error_code ignored;
        Tcp().socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        Tcp().socket().close(ignored);
    }

    Stream m_stream;
    std::shared_ptr<const HttpServingRules> m_rules;
    beast::flat_buffer m_buffer;
    std::optional<RequestParser> m_parser;
    std::string m_head;                   // the reply's status line and headers while it is written
    QByteArray m_reply;                   // its body
    bool m_answering = false;             // a complete request is with the service or its reply being written
    std::atomic<bool> m_stopping = false; // read by the thread that makes a reply too
    std::atomic<std::chrono::steady_clock::rep> m_idleSince{kBusy};
};

template <class Stream>
std::shared_ptr<HttpConnection> Start(Stream stream, std::shared_ptr<const HttpServingRules> rules)
{
    auto connection = std::make_shared<Connection<Stream>>(std::move(stream), std::move(rules));
    connection->Start();
    return connection;
}

} // namespace

std::shared_ptr<HttpConnection> StartHttpConnection(asio::ip::tcp::socket socket, std::shared_ptr<const HttpServingRules> rules,
                                                    asio::ssl::context* tls)
{
    if (tls)
        return Start(beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), *tls), std::move(rules));
    return Start(beast::tcp_stream(std::move(socket)), std::move(rules));
}

} // namespace qor
