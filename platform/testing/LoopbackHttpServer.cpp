#include "LoopbackHttpServer.h"

#include <stdexcept>

namespace qor::test {

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(std::make_unique<httplib::Server>()) {}

LoopbackHttpServer::LoopbackHttpServer(std::unique_ptr<httplib::Server> server) : m_server(std::move(server)) {}

void LoopbackHttpServer::Start()
{
    if (!m_server->is_valid())
        throw std::runtime_error("the test's HTTP server cannot be set up");
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("the test's HTTP server has no port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() only ends a server that runs; the bound socket already queues connections.
    while (!m_server->is_running())
        std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    if (!m_thread.joinable())
        return;
    m_server->stop();
    m_thread.join();
}

QString LoopbackHttpServer::Url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}

} // namespace qor::test
