#pragma once

#include <httplib.h>

#include <string>

namespace qor {

// Holds what is written up to a limit and writes it in one piece when the limit is reached or
// before the first read, so that a request's head and small body leave in one segment.
class CoalescingStream final : public httplib::Stream {
public:
    static constexpr size_t kDefaultLimit = 64 * 1024;

    explicit CoalescingStream(httplib::Stream& inner, size_t limit = kDefaultLimit);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override;

    // Writes what is held; false when it could not be written whole.
    bool Flush();
    // True once held data could not be written whole: the peer never got all of it.
    bool HeldDataLost() const { return m_heldDataLost; }

private:
    httplib::Stream& m_inner;
    const size_t m_limit;
    std::string m_held;
    bool m_heldDataLost = false;
};

// A plain-TCP client whose small requests go out in one write: the library writes a request's
// head and body separately, and a server woken by the head alone may sleep again until the body
// arrives.
class CoalescingHttpClient final : public httplib::ClientImpl {
public:
    using ClientImpl::ClientImpl;

    // True when the last request was held and could not be written whole, so that no server can
    // have acted on it although the library reports a failed read.
    bool RequestUnsent() const { return m_requestUnsent; }

private:
    bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> callback) override;

    bool m_requestUnsent = false;
};

} // namespace qor
