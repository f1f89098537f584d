#include "FacadeTestServer.h"

#include "Error.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qor::test {

TestHttpServer::TestHttpServer(Handler handler) : m_secure(false)
{
    Start(std::move(handler));
}

TestHttpServer::TestHttpServer(Handler handler, X509* certificate, EVP_PKEY* key)
    : m_http(std::make_unique<httplib::SSLServer>(certificate, key)), m_secure(true)
{
    Start(std::move(handler));
}

void TestHttpServer::Start(Handler handler)
{
    m_http.Http().set_tcp_nodelay(true);
    m_http.Http().Post("/facade", std::move(handler));
    m_http.Start();
}

QString TestHttpServer::Name() const
{
    const QString address = QStringLiteral("127.0.0.1:%1").arg(m_http.Port());
    return m_secure ? QStringLiteral("https://") + address : address;
}

RefusingPort::RefusingPort() : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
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
