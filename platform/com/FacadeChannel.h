#pragma once

#include <QByteArray>
#include <QCborArray>
#include <QString>
#include <memory>

namespace qor {

// What a channel knows of a request besides its bytes.
struct FacadeRequestInfo {
    QString peerAddress; // the client's IP address as text ("192.0.2.7", "2001:db8::1"); empty in process
};

// The server side of a channel: one encoded request in, one encoded response out. It never
// throws; every failure, a malformed request included, comes back as an error response.
class FacadeEndpoint {
public:
    virtual ~FacadeEndpoint() = default;
    virtual QByteArray Handle(const QByteArray& request) = 0;
    // The same with what the channel knows of the caller; an endpoint that has no use for it
    // answers as Handle does.
    virtual QByteArray HandleRequest(const QByteArray& request, const FacadeRequestInfo& info)
    {
        Q_UNUSED(info);
        return Handle(request);
    }
};

// The client side: one synchronous facade call. Returns the results (FacadeWire.h) and throws
// EOleException for a server error, a transport failure or a malformed reply.
class FacadeChannel {
public:
    virtual ~FacadeChannel() = default;
    virtual QCborArray Call(const QString& coClass, const QString& operation, const QCborArray& args) = 0;
};

// Calls an endpoint of this process through the same bytes as the network, so nothing is
// shared between the two sides. Calls run on the calling thread; an endpoint used from several
// threads must be thread-safe itself.
class InProcessFacadeChannel final : public FacadeChannel {
public:
    explicit InProcessFacadeChannel(std::shared_ptr<FacadeEndpoint> endpoint);

    QCborArray Call(const QString& coClass, const QString& operation, const QCborArray& args) override;
    const std::shared_ptr<FacadeEndpoint>& Endpoint() const { return m_endpoint; }

private:
    std::shared_ptr<FacadeEndpoint> m_endpoint;
};

} // namespace qor
