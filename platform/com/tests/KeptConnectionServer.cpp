/*
 * Speaks just enough HTTP over plain TCP or TLS to keep a connection open between requests and to
 * end it on command. One thread accepts a connection, serves its requests in turn and returns to
 * accepting when it ends. The test's threads leave their commands in fields guarded by m_mutex and
 * write to an eventfd, which wakes the thread from poll; the counters are read under the same
 * mutex. A close command is confirmed through m_done, while a request's fate is picked up when its
 * headers have been read.
 */
#include "KeptConnectionServer.h"

#include "Error.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qor::test {

// One accepted connection, plain or TLS.
struct KeptConnectionServer::Link {
    // The link owns the socket and the TLS object. An fd of -1 marks it closed, so the
    // destructor's Close does nothing after an earlier one.
    int fd = -1;
    SSL* ssl = nullptr;
    int segmentsCounted = 0; // data segments in, up to the end of the last request

    // The data segments that came in since the last call; -1 when the counters cannot be read.
    int CountNewSegments()
    {
        tcp_info info{};
        socklen_t length = sizeof info;
        if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0)
            return -1;
        // The kernel counts over the connection's whole life, so the last total is subtracted:
        // totals of 5 and then 7 give 2 for the second request.
        const int segments = int(info.tcpi_data_segs_in) - segmentsCounted;
        segmentsCounted = int(info.tcpi_data_segs_in);
        return segments;
    }

    ~Link() { Close(false); }

    // Either way, 0 or less means that the connection ended or failed, which is all the callers
    // check.
    int Read(char* buffer, int size) { return ssl ? SSL_read(ssl, buffer, size) : int(::recv(fd, buffer, size_t(size), 0)); }

    // One send may take only part of the data, so the loop continues from what was written.
    // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that would
    // end the process.
    bool WriteAll(const QByteArray& data)
    {
        qsizetype written = 0;
        while (written < data.size()) {
            const int count = ssl ? SSL_write(ssl, data.constData() + written, int(data.size() - written))
                                  : int(::send(fd, data.constData() + written, size_t(data.size() - written), MSG_NOSIGNAL));
            if (count <= 0)
                return false;
            written += count;
        }
        return true;
    }

    // A reset (no close alert, unread data thrown away) or an orderly close.
    void Close(bool reset)
    {
        if (fd < 0)
            return;
        if (reset) {
            // Lingering switched on with a time of 0 makes close send a reset and drop unsent
            // data.
            const linger abort{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        } else if (ssl) {
            SSL_shutdown(ssl);
        }
        // SSL_free leaves a descriptor set with SSL_set_fd open, so the socket is closed
        // separately, after the alert has gone out.
        if (ssl)
            SSL_free(ssl);
        ::close(fd);
        fd = -1;
        ssl = nullptr;
    }
};

// Without a certificate the server speaks plain TCP; with one, the key must belong to it.
KeptConnectionServer::KeptConnectionServer(FacadeEndpoint& endpoint, X509* certificate, EVP_PKEY* key) : m_endpoint(endpoint)
{
    if (certificate) {
        m_tls = SSL_CTX_new(TLS_server_method());
        if (!m_tls || SSL_CTX_use_certificate(m_tls, certificate) != 1 || SSL_CTX_use_PrivateKey(m_tls, key) != 1)
            throw Exception(QStringLiteral("The test server's TLS context cannot be set up"));
    }
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still 0, so bind picks a free one and getsockname reads back
    // which.
    if (m_listener < 0 || m_wake < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw Exception(QStringLiteral("The test server cannot listen"));
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

KeptConnectionServer::~KeptConnectionServer()
{
    {
        // The flag is set before the wake-up, so the thread finds it when it looks. The
        // descriptors are closed only after the join because the thread polls them until then.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    Wake();
    m_thread.join();
    ::close(m_listener);
    ::close(m_wake);
    if (m_tls)
        SSL_CTX_free(m_tls);
}

QString KeptConnectionServer::Name() const
{
    const QString address = QStringLiteral("127.0.0.1:%1").arg(m_port);
    return m_tls ? QStringLiteral("https://") + address : address;
}

void KeptConnectionServer::CloseKeptConnection()
{
    std::unique_lock lock(m_mutex);
    // The count is taken under the lock that the server thread needs to raise it, so the close
    // cannot slip by before the wait. With no connection open, this waits until one has been
    // accepted and closed.
    const int closedBefore = m_closed;
    m_closeRequested = true;
    Wake();
    m_done.wait(lock, [&] { return m_closed > closedBefore; });
}

void KeptConnectionServer::SetNextFate(RequestFate fate)
{
    // The fate stays set until the headers of a request have been read, even if that is on a later
    // connection.
    const std::lock_guard lock(m_mutex);
    m_nextFate = fate;
}

int KeptConnectionServer::Connections() const
{
    const std::lock_guard lock(m_mutex);
    return m_connections;
}

int KeptConnectionServer::HeadersRead() const
{
    const std::lock_guard lock(m_mutex);
    return m_headersRead;
}

int KeptConnectionServer::RequestsRead() const
{
    const std::lock_guard lock(m_mutex);
    return m_requestsRead;
}

int KeptConnectionServer::SegmentsOfLastRequest() const
{
    const std::lock_guard lock(m_mutex);
    return m_segmentsOfLastRequest;
}

void KeptConnectionServer::Wake() const
{
    const eventfd_t one = 1;
    ::eventfd_write(m_wake, one);
}

// The flags are checked before each wait, so a command goes ahead of waiting data. Without a link,
// a close request is ignored and stays pending for the next connection.
bool KeptConnectionServer::WaitReadable(int fd, const Link* link)
{
    for (;;) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stop)
                return false;
            if (link && m_closeRequested)
                return false;
        }
        // OpenSSL may already hold decrypted bytes that poll cannot see on the socket; without
        // this check the wait could last forever.
        if (link && link->ssl && SSL_pending(link->ssl) > 0)
            return true;
        pollfd watched[] = {{fd, POLLIN, 0}, {m_wake, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0)
            return false;
        // Reading the eventfd resets it, as poll would otherwise return at once every time. The
        // next round then looks at the flags.
        if (watched[1].revents) {
            eventfd_t ignored = 0;
            ::eventfd_read(m_wake, &ignored);
            continue;
        }
        if (watched[0].revents)
            return true;
    }
}

void KeptConnectionServer::Serve()
{
    while (WaitReadable(m_listener, nullptr)) {
        // The link lives for one round, so leaving it by any path closes the connection before the
        // next accept.
        Link link;
        link.fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (link.fd < 0)
            continue;
        {
            const std::lock_guard lock(m_mutex);
            // Counted before the handshake, so a client that breaks off TLS counts as a connection
            // too.
            ++m_connections;
        }
        if (m_tls) {
            link.ssl = SSL_new(m_tls);
            SSL_set_fd(link.ssl, link.fd);
            if (SSL_accept(link.ssl) != 1)
                continue;
        }
        ServeConnection(link);
    }
}

void KeptConnectionServer::ServeConnection(Link& link)
{
    while (WaitReadable(link.fd, &link)) {
        if (!ServeRequest(link))
            return;
    }
    // A stop also ends the loop, but only a close request is confirmed here. The link is closed
    // before the count goes up, so the waiting test finds the connection already closed.
    const std::lock_guard lock(m_mutex);
    if (m_closeRequested) {
        link.Close(false);
        m_closeRequested = false;
        ++m_closed;
        m_done.notify_all();
    }
}

bool KeptConnectionServer::ServeRequest(Link& link)
{
    QByteArray received;
    char buffer[65536];
    qsizetype headerEnd = -1;
    // The headers may arrive in pieces, so reading goes on until the blank line that ends them.
    while ((headerEnd = received.indexOf("\r\n\r\n")) < 0) {
        const int count = link.Read(buffer, sizeof buffer);
        if (count <= 0)
            return false;
        received.append(buffer, count);
    }
    qsizetype bodyLength = 0;
    for (const QByteArray& line : received.left(headerEnd).split('\n')) {
        // The name with its colon is 15 characters long. From "Content-Length: 42\r" the rest is "
        // 42\r", which trimmed gives 42. Without the header the length stays 0.
        if (line.toLower().startsWith("content-length:"))
            bodyLength = line.mid(15).trimmed().toLongLong();
    }
    RequestFate fate = RequestFate::Answer;
    {
        const std::lock_guard lock(m_mutex);
        ++m_headersRead;
        // The swap takes the fate and puts Answer back in one locked step, so it applies to a
        // single request.
        std::swap(fate, m_nextFate);
    }
    if (fate == RequestFate::ResetAfterHeaders) {
        link.Close(true);
        return false;
    }
    // The reads for the headers may have brought part of the body along; the 4 skips the blank
    // line's bytes.
    QByteArray body = received.mid(headerEnd + 4);
    while (body.size() < bodyLength) {
        const int count = link.Read(buffer, sizeof buffer);
        if (count <= 0)
            return false;
        body.append(buffer, count);
    }
    // Taken once the body is complete and before the fate is applied, so a request that is reset
    // afterwards is counted as well.
    const int segments = link.CountNewSegments();
    {
        const std::lock_guard lock(m_mutex);
        ++m_requestsRead;
        m_segmentsOfLastRequest = segments;
    }
    if (fate == RequestFate::ResetAfterRequest) {
        link.Close(true);
        return false;
    }
    // Runs outside the lock and after the counters are updated, so a test whose call has returned
    // finds its request counted.
    const QByteArray reply = m_endpoint.Handle(body);
    // HTTP/1.1 keeps a connection open by default, and Content-Length tells the client where the
    // reply ends without a close.
    return link.WriteAll(QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/cbor\r\nContent-Length: ") +
                         QByteArray::number(reply.size()) + QByteArrayLiteral("\r\n\r\n") + reply);
}

} // namespace qor::test
