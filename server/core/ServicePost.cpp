#include "ServicePost.h"

#include <QUrl>

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace qor {

namespace {

std::unique_ptr<httplib::ClientImpl> ServiceClient(const QUrl& url, std::chrono::milliseconds timeout)
{
    const std::string host = url.host().toStdString();
    std::unique_ptr<httplib::ClientImpl> client;
    if (url.scheme() == QLatin1StringView("https")) {
        auto tls = std::make_unique<httplib::SSLClient>(host, url.port(443));
        tls->enable_server_certificate_verification(true);
        client = std::move(tls);
    } else {
        client = std::make_unique<httplib::ClientImpl>(host, url.port(80));
    }
    client->set_connection_timeout(timeout);
    client->set_read_timeout(timeout);
    client->set_write_timeout(timeout);
    return client;
}

std::string PathUnder(const QUrl& baseUrl, const QByteArray& path)
{
    QByteArray base = baseUrl.path(QUrl::FullyEncoded).toLatin1();
    while (base.endsWith('/'))
        base.chop(1);
    return (base + path).toStdString();
}

// Stops the client's call in flight once the deadline has passed, however the service paces its
// answer; gone with the call.
class CallDeadline {
public:
    CallDeadline(httplib::ClientImpl& client, std::chrono::milliseconds deadline)
        : m_watch([this, &client, until = std::chrono::steady_clock::now() + deadline] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_until(lock, until, [this] { return m_finished; }))
                  client.stop();
          })
    {
    }
    ~CallDeadline()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_watch.join();
    }
    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch;
};

} // namespace

ServicePostAnswer PostToService(const QString& baseUrl, const QByteArray& path, const QByteArray& body, const char* contentType,
                                std::chrono::milliseconds deadline)
{
    const QUrl url(baseUrl, QUrl::StrictMode);
    const std::unique_ptr<httplib::ClientImpl> client = ServiceClient(url, deadline);
    const httplib::Result result = [&] {
        const CallDeadline watch(*client, deadline);
        return client->Post(PathUnder(url, path), body.toStdString(), contentType);
    }();
    if (result && result->status >= 200 && result->status < 300)
        return {true, {}};
    return {false, QStringLiteral("%1 did not take it: %2")
                       .arg(url.toDisplayString(), result ? QStringLiteral("HTTP status %1").arg(result->status)
                                                          : QString::fromStdString(httplib::to_string(result.error())))};
}

} // namespace qor
