#include "CoalescingHttpClient.h"

#include <algorithm>

namespace qor {

CoalescingStream::CoalescingStream(httplib::Stream& inner, size_t limit) : m_inner(inner), m_limit(limit)
{
    m_held.reserve(std::min<size_t>(m_limit, 4096));
}

bool CoalescingStream::is_readable() const
{
    return m_inner.is_readable();
}

bool CoalescingStream::is_writable() const
{
    return m_inner.is_writable();
}

ssize_t CoalescingStream::read(char* ptr, size_t size)
{
    if (!Flush())
        return -1;
    return m_inner.read(ptr, size);
}

ssize_t CoalescingStream::write(const char* ptr, size_t size)
{
    if (m_held.empty() && size >= m_limit)
        return m_inner.write(ptr, size);
    const size_t taken = std::min(size, m_limit - m_held.size());
    m_held.append(ptr, taken);
    if (m_held.size() == m_limit && !Flush())
        return -1;
    return ssize_t(taken);
}

void CoalescingStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    m_inner.get_remote_ip_and_port(ip, port);
}

void CoalescingStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    m_inner.get_local_ip_and_port(ip, port);
}

socket_t CoalescingStream::socket() const
{
    return m_inner.socket();
}

bool CoalescingStream::Flush()
{
    size_t written = 0;
    while (written < m_held.size()) {
        const ssize_t count = m_inner.write(m_held.data() + written, m_held.size() - written);
        if (count <= 0) {
            m_heldDataLost = true;
            return false;
        }
        written += size_t(count);
    }
    m_held.clear();
    return true;
}

bool CoalescingHttpClient::process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> callback)
{
    m_requestUnsent = false;
    return httplib::detail::process_client_socket(socket.sock, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_,
                                                  write_timeout_usec_, [&](httplib::Stream& inner) {
                                                      CoalescingStream stream(inner);
                                                      const bool done = callback(stream) && stream.Flush();
                                                      m_requestUnsent = stream.HeldDataLost();
                                                      return done;
                                                  });
}

} // namespace qor
