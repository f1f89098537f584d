#include "FacadeProxy.h"

#include "FacadeConnections.h"

namespace qor {

FacadeProxy::FacadeProxy(QString coClass, QString serverName)
    : m_coClass(std::move(coClass)), m_serverName(std::move(serverName)), m_channel(CreateFacadeChannel(m_serverName))
{
}

QCborArray FacadeProxy::Invoke(const QString& operation, QCborArray args) const
{
    return m_channel->Call(m_coClass, operation, args);
}

} // namespace qor
