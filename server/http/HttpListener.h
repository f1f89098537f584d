#pragma once

#include "Error.h"
#include "FacadeWire.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

namespace qor {

class FacadeEndpoint;

struct HttpListenerOptions {
    QString address = QStringLiteral("127.0.0.1:7400"); // "host:port"; port 0 takes a free port
    QString certificateFile;                            // PEM; with keyFile the listener speaks HTTPS
    QString keyFile;
    qint64 maxBodySize = kMaxFacadeMessageSize;
    int threads = 8; // requests served at once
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

// Serves the endpoint over HTTP or HTTPS: POST /facade with an application/cbor body, the
// reply in the same type. Other methods on /facade get 405, other paths 404, another content
// type 415, a body over maxBodySize 413; none of that stops the service.
class HttpListener {
public:
    // Listens at once, on threads of its own. HttpListenerError for an address it cannot bind,
    // a certificate or key that does not load, or only one of the two.
    HttpListener(std::shared_ptr<FacadeEndpoint> endpoint, const HttpListenerOptions& options);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // The port listened on: the one taken for port 0.
    int Port() const { return m_port; }
    bool Secure() const { return m_secure; }
    // "host:port" as listened on, with "https://" before it for HTTPS: a server name for clients.
    QString Name() const;

    // Takes no more connections, lets the requests being served finish and returns when they did.
    void Stop();

private:
    void Route(std::shared_ptr<FacadeEndpoint> endpoint, qint64 maxBodySize);

    std::unique_ptr<httplib::Server> m_server;
    ListenAddress m_address;
    bool m_secure = false;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace qor
