#include "FacadeTestServer.h"

#include "Error.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qor::test {

TestHttpServer::TestHttpServer(Handler handler)
    : m_server(std::make_unique<httplib::Server>()), m_secure(false)
{
    Start(std::move(handler));
}

TestHttpServer::TestHttpServer(Handler handler, X509* certificate, EVP_PKEY* key)
    : m_server(std::make_unique<httplib::SSLServer>(certificate, key)), m_secure(true)
{
    Start(std::move(handler));
}

void TestHttpServer::Start(Handler handler)
{
    if (!m_server->is_valid())
        throw Exception(QStringLiteral("The test server cannot be set up"));
    m_server->set_tcp_nodelay(true);
    m_server->Post("/facade", std::move(handler));
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw Exception(QStringLiteral("The test server has no port"));
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() only ends a server that runs; the listening socket already queues connections.
    while (!m_server->is_running())
        std::this_thread::yield();
}

TestHttpServer::~TestHttpServer()
{
    m_server->stop();
    m_thread.join();
}

QString TestHttpServer::Name() const
{
    const QString address = QStringLiteral("127.0.0.1:%1").arg(m_port);
    return m_secure ? QStringLiteral("https://") + address : address;
}

RefusingPort::RefusingPort() : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_socket >= 0)
            ::close(m_socket);
        throw Exception(QStringLiteral("No free port for the test"));
    }
    m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    ::close(m_socket);
}

} // namespace qor::test
