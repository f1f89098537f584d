#pragma once

#include "XmlError.h"

#include <QString>

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <ostream>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include "QtPrinters.h"

namespace qor::test {

// The XmlError action throws; a test failure (and an empty error) when it throws nothing.
inline XmlError CaughtXmlError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const XmlError& error) {
        return error;
    }
    ADD_FAILURE() << "no XmlError was thrown";
    return XmlError(QString());
}

// Table rows print as their name in test output; a test file makes it visible to gtest
// with "using qor::test::PrintTo;" where its rows are declared.
template <class Row>
requires requires(const Row& row)
{
    {
        row.name
        } -> std::convertible_to<const char*>;
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// A local TCP port that never answers. Whoever tries to fetch from it leaves a connection
// waiting in the backlog, which WasContacted() sees without blocking.
class ListeningSocket {
public:
    ListeningSocket() : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on a local port");
        m_port = ntohs(address.sin_port);
    }
    ~ListeningSocket() { ::close(m_fd); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path); }

    bool WasContacted() const
    {
        pollfd waiting{m_fd, POLLIN, 0};
        return ::poll(&waiting, 1, 0) > 0;
    }

private:
    int m_fd;
    int m_port = 0;
};

} // namespace qor::test
