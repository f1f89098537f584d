#pragma once

#include <QtGlobal>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <memory>
#include <optional>

namespace qor {

class FacadeService;

// How the listener's connections serve requests.
struct HttpServingRules {
    std::shared_ptr<FacadeService> service;
    qint64 maxBodySize = 0;
    // From a request's first byte to the end of its body (for HTTPS from the connection's first
    // byte to the end of the handshake); also the bound of writing a reply.
    std::chrono::milliseconds requestDeadline{0};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{0};
};

// One accepted connection, served on its socket's strand until either side closes it. Reading
// a request and waiting for the next one hold no thread; a complete request goes to the
// service, and the connection waits for its reply without a thread as well.
class HttpConnection {
public:
    virtual ~HttpConnection() = default;
    // The connection finishes the request it has handed to the service, if any, answers it
    // and closes; otherwise it closes at once. Safe from any thread.
    virtual void Stop() = 0;
    // Since when the connection has waited for a request: from its accept or its last reply;
    // nullopt while a request arrives or is answered. Safe from any thread.
    virtual std::optional<std::chrono::steady_clock::time_point> IdleSince() const = 0;
    // Closes the connection if it waits for a request; whether it does. Safe from any thread.
    virtual bool CloseIfIdle() = 0;
};

// Starts serving the socket, over TLS when `tls` is given. The connection keeps itself alive
// while it has work; `rules` and `tls` must outlive it.
std::shared_ptr<HttpConnection> StartHttpConnection(boost::asio::ip::tcp::socket socket,
                                                    std::shared_ptr<const HttpServingRules> rules,
                                                    boost::asio::ssl::context* tls);

} // namespace qor
