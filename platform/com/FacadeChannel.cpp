#include "FacadeChannel.h"

#include "FacadeWire.h"

namespace qor {

InProcessFacadeChannel::InProcessFacadeChannel(std::shared_ptr<FacadeEndpoint> endpoint) : m_endpoint(std::move(endpoint)) {}

QCborArray InProcessFacadeChannel::Call(const QString& coClass, const QString& operation, const QCborArray& args)
{
    return DecodeResponse(m_endpoint->Handle(EncodeRequest(coClass, operation, args)));
}

} // namespace qor
