#pragma once

#include <QByteArray>
#include <QCborArray>
#include <QString>
#include <memory>

namespace qor {

// The server side of a channel: one encoded request in, one encoded response out. It never
// throws; every failure, a malformed request included, comes back as an error response.
class FacadeEndpoint {
public:
    virtual ~FacadeEndpoint() = default;
    virtual QByteArray Handle(const QByteArray& request) = 0;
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

private:
    std::shared_ptr<FacadeEndpoint> m_endpoint;
};

} // namespace qor
