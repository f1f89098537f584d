#pragma once

#include "FacadeChannel.h"
#include "FacadeWire.h"

#include <QString>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace httplib {
class ClientImpl;
enum class Error;
} // namespace httplib

namespace qor {

struct HttpChannelOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds readTimeout{120'000}; // for each read and write of a call
    QString caFile;                                 // PEM CA certificates for https; empty: the system store
    qint64 maxReplySize = kMaxFacadeMessageSize;
    // A kept connection idle longer than this is closed before the next call rather than reused:
    // below the 75 s after which nginx (keepalive_timeout) and qor-server (--idle-timeout) close
    // an idle connection, so that a call never meets their close on its way.
    std::chrono::milliseconds keepAliveIdleLimit{50'000};
};

struct HttpServerAddress {
    QString host; // lower case; an IPv6 address without its brackets
    quint16 port = 0;
    bool secure = false;

    // "host:port" or "https://host:port", IPv6 addresses in brackets.
    QString ToString() const;
};

// "host:port" or "https://host:port" (host a name, an IPv4 address or a bracketed IPv6 address;
// port 1 to 65535); nullopt for anything else.
std::optional<HttpServerAddress> ParseHttpServerName(const QString& name);

// Facade calls as POST /facade with an application/cbor body, over HTTP or HTTPS. HTTPS always
// verifies the server's certificate and host name, against caFile or the system CA store.
// The connection is kept alive between calls. Before a call reuses it, a connection idle longer
// than keepAliveIdleLimit, or one the server has closed or begun to close meanwhile (anything
// readable on an idle connection is its end: a FIN, a reset, a TLS close alert), is replaced by a
// new one. A call that provably never reached the server (no connection could be made, or the
// request could not be written whole) is sent once more on a new connection; a call whose
// connection broke after the request went out may have run and is reported, never repeated.
// Calls may come from any thread; they are serialised, one at a time per channel.
//
// Failures of the call itself raise EOleException naming the server: kServerUnavailable (no
// connection), kCallTimedOut (connecting took longer than connectTimeout, or a read or write
// failed after readTimeout), kServerNotTrusted (certificate or host name rejected),
// kSecureConnectionFailed (TLS handshake, CA file), kCallFailed (connection lost, HTTP status
// other than 200, reply over maxReplySize) and FacadeProtocolError (a reply that is not a facade
// response).
class HttpFacadeChannel final : public FacadeChannel {
public:
    explicit HttpFacadeChannel(const HttpServerAddress& address, HttpChannelOptions options = {});
    ~HttpFacadeChannel() override;
    HttpFacadeChannel(const HttpFacadeChannel&) = delete;
    HttpFacadeChannel& operator=(const HttpFacadeChannel&) = delete;

    QCborArray Call(const QString& coClass, const QString& operation, const QCborArray& args) override;

private:
    struct Attempt;

    QByteArray Post(const QByteArray& request);
    Attempt Send(const QByteArray& body);
    void DropUnusableConnection();
    [[noreturn]] void RaiseSendFailure(httplib::Error error, bool pastReadTimeout) const;
    QString VerificationProblem() const;

    QString m_serverName;
    HttpChannelOptions m_options;
    std::mutex m_mutex;
    std::unique_ptr<httplib::ClientImpl> m_client;
    std::chrono::steady_clock::time_point m_lastUsed; // the end of the last call
};

} // namespace qor
