/*
 * Keeps a table of handlers keyed by co-class and operation name, and answers encoded requests
 * from it as the embedded server of this process. The constructor installs the factory and the
 * destructor removes it, so two of these must not overlap in lifetime.
 */
#include "FakeFacadeServer.h"

#include "FacadeConnections.h"
#include "FacadeErrors.h"

namespace qor::test {

class FakeFacadeServer::Endpoint final : public FacadeEndpoint {
public:
    QByteArray Handle(const QByteArray& message) override
    {
        // Decoding, lookup and the handler all run inside the try, so a failure in any of them
        // becomes an encoded error reply.
        try {
            const FacadeRequest request = DecodeRequest(message);
            const auto found = operations.find({request.coClass, request.operation});
            if (found == operations.end())
                throw EOleException(kUnknownOperation,
                                    QStringLiteral("The operation %1.%2 is not offered").arg(request.coClass, request.operation));
            return EncodeResult(found->second(request.args));
        } catch (const std::exception& error) {
            return EncodeException(error);
        }
    }

    std::map<std::pair<QString, QString>, std::function<QCborArray(const QCborArray&)>> operations;
};

FakeFacadeServer::FakeFacadeServer() : m_endpoint(std::make_shared<Endpoint>())
{
    // The path is ignored, so every embedded name reaches this one endpoint. The lambda shares
    // ownership of it.
    SetEmbeddedEndpointFactory([endpoint = m_endpoint](const QString&) { return endpoint; });
}

FakeFacadeServer::~FakeFacadeServer()
{
    SetEmbeddedEndpointFactory(nullptr);
}

FacadeSession FakeFacadeServer::Session(const QString& ticket) const
{
    return {QStringLiteral("embedded"), ticket};
}

void FakeFacadeServer::Add(const FacadeOperationInfo& operation, std::function<QCborArray(const QCborArray&)> run)
{
    // Adding the same operation again replaces its earlier handler.
    m_endpoint->operations[{operation.CoClass(), operation.Name()}] = std::move(run);
}

} // namespace qor::test
