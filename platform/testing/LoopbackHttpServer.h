#pragma once

#include <QString>

#include <memory>
#include <thread>

#include <httplib.h>

namespace qor::test {

// A test's HTTP (or HTTPS) server on 127.0.0.1 and a free port. The routes are set on Http()
// before Start, which returns once the server listens on a thread of its own; it stops when
// destroyed. A handler that blocks must be released before that.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    // For an SSLServer or a server set up beforehand.
    explicit LoopbackHttpServer(std::unique_ptr<httplib::Server> server);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Http() { return *m_server; }
    void Start();
    int Port() const { return m_port; }
    // "http://127.0.0.1:port" followed by path.
    QString Url(const QString& path = QString()) const;

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
};

} // namespace qor::test
