#pragma once

#include "FacadeChannel.h"

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace qor::test {

// What the server does with a request.
enum class RequestFate {
    Answer,            // the endpoint's reply, and the connection is kept
    ResetAfterHeaders, // the connection is reset once the headers are read, the body left unread
    ResetAfterRequest, // the connection is reset once the whole request is read, unanswered
};

// A facade server on 127.0.0.1 over plain TCP or TLS that serves one connection at a time on a
// thread of its own and lets the test decide the fate of its kept connection: closed between two
// calls as a server does whose keep-alive time ran out (after a TLS close alert), or reset during
// a call. It counts what it saw.
class KeptConnectionServer {
public:
    explicit KeptConnectionServer(FacadeEndpoint& endpoint, X509* certificate = nullptr, EVP_PKEY* key = nullptr);
    ~KeptConnectionServer();
    KeptConnectionServer(const KeptConnectionServer&) = delete;
    KeptConnectionServer& operator=(const KeptConnectionServer&) = delete;

    // "127.0.0.1:port", with "https://" before it for TLS.
    QString Name() const;

    // Closes the kept connection; returns once it is closed.
    void CloseKeptConnection();
    // The fate of the next request; the ones after it are answered.
    void SetNextFate(RequestFate fate);

    int Connections() const;  // connections accepted
    int HeadersRead() const;  // requests whose headers arrived
    int RequestsRead() const; // requests that arrived whole
    // The TCP segments with data that the last request whole came in (over TLS, its records'
    // segments as well as those of the handshake before a connection's first request).
    int SegmentsOfLastRequest() const;

private:
    struct Link;

    void Serve();
    // Serves the connection until the client closes it, the test closes or resets it, or the server stops.
    void ServeConnection(Link& link);
    // False when the connection ended.
    bool ServeRequest(Link& link);
    // Waits for the connection (or, with fd -1, the listening socket) to be readable or for a
    // command; false when the server stops.
    bool WaitReadable(int fd, const Link* link);
    void Wake() const;

    FacadeEndpoint& m_endpoint;
    SSL_CTX* m_tls = nullptr;
    int m_listener = -1;
    int m_wake = -1; // an eventfd the test's commands are signalled on
    int m_port = -1;

    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stop = false;
    bool m_closeRequested = false;
    int m_closed = 0;
    RequestFate m_nextFate = RequestFate::Answer;
    int m_connections = 0;
    int m_headersRead = 0;
    int m_requestsRead = 0;
    int m_segmentsOfLastRequest = 0;
    std::thread m_thread; // last: it starts once the rest is set up
};

} // namespace qor::test
