#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "LoopbackHttpServer.h"

#include <httplib.h>

namespace qor::test {

// An HTTP or HTTPS server on 127.0.0.1 and a free port, serving POST /facade with the
// handler on a thread of its own until destroyed. A handler that blocks must be released
// before the server is destroyed.
class TestHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit TestHttpServer(Handler handler);
    // HTTPS with that certificate and key; the caller keeps both.
    TestHttpServer(Handler handler, X509* certificate, EVP_PKEY* key);
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return m_http.Port(); }
    // "127.0.0.1:port", with "https://" before it for HTTPS.
    QString Name() const;

private:
    void Start(Handler handler);

    LoopbackHttpServer m_http;
    bool m_secure;
};

// A port on 127.0.0.1 that is bound but does not listen: connecting to it is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = -1;
};

} // namespace qor::test
