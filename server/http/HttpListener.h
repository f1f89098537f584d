#pragma once

#include "Error.h"
#include "FacadeWire.h"

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace qor {

class FacadeEndpoint;
class FacadeService;

struct HttpListenerOptions {
    QString address = QStringLiteral("127.0.0.1:7400"); // "host:port"; port 0 takes a free port
    QString certificateFile;                            // PEM; with keyFile the listener speaks HTTPS
    QString keyFile;
    qint64 maxBodySize = kMaxFacadeMessageSize;
    // Facade calls answered at once when the listener is given an endpoint (not a service).
    int workers = 8;
    // Threads that read and write the connections; they never wait for a facade call. 0: half
    // of the machine's cores, at least 2.
    int networkThreads = 0;
    // A request, headers and body, arrives within this time from its first byte, or its
    // connection is closed; a reply is written within it, too.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(60);
    // A kept-alive connection that sends no request for this long is closed.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(75);
    // Open connections at most; at the limit a new one closes the one idle the longest, or is
    // closed itself when none is idle. 0: no limit.
    int maxConnections = 1024;
    // The same for the connections of one client address; loopback (a proxy on this machine)
    // is exempt. 0: no limit.
    int maxConnectionsPerAddress = 128;
    // After a failed accept (no descriptors left, say) the listener hands the next accept to
    // this; none: it accepts again after a short wait. The next accept may be called from any
    // thread while the listener lives.
    std::function<void(std::function<void()> acceptAgain)> acceptBackOff;
};

struct ListenAddress {
    QString host; // a name, an IPv4 address or an IPv6 address without brackets
    int port = 0;
};

// "host:port" with an IPv6 host in brackets, port 0 to 65535; nullopt for anything else.
std::optional<ListenAddress> ParseListenAddress(const QString& text);

class HttpListenerError : public Exception {
public:
    using Exception::Exception;
};

// Serves facade calls over HTTP or HTTPS: POST /facade with an application/cbor body, the
// reply in the same type. Other methods on /facade get 405, other paths 404, another content
// type 415, a body over maxBodySize or the service's cap for the call (FacadeService::
// RequestSizeLimit) 413 (and the connection closes); none of that stops the service. Up to
// maxConnections connections are held open on a few network threads: an idle connection, a
// request still arriving and a call waiting for its reply hold no thread; only the service's
// workers run calls. When accepting fails (no descriptors left) the listener waits a moment
// before it accepts again.
class HttpListener {
public:
    // Listens at once, on threads of its own. HttpListenerError for an address it cannot bind,
    // a certificate or key that does not load, or only one of the two.
    HttpListener(std::shared_ptr<FacadeService> service, const HttpListenerOptions& options);
    // The endpoint's calls on options.workers threads.
    HttpListener(std::shared_ptr<FacadeEndpoint> endpoint, const HttpListenerOptions& options);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // The port listened on: the one taken for port 0.
    int Port() const { return m_port; }
    bool Secure() const { return m_secure; }
    // "host:port" as listened on, with "https://" before it for HTTPS: a server name for clients.
    QString Name() const;
    // Accepts that failed since the listener started.
    int AcceptFailures() const;

    // Takes no more connections, closes the idle ones and the requests still arriving, answers
    // the calls handed to the service and returns when they are written.
    void Stop();

private:
    struct Serving;

    std::unique_ptr<Serving> m_serving;
    ListenAddress m_address;
    bool m_secure = false;
    int m_port = 0;
};

} // namespace qor
