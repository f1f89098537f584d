#include "FacadeTestEndpoint.h"

namespace qor::test {

ScriptedEndpoint& ScriptedEndpoint::On(const QString& operation, Operation handler)
{
    const std::lock_guard lock(m_mutex);
    m_operations[operation] = std::move(handler);
    return *this;
}

QByteArray ScriptedEndpoint::Handle(const QByteArray& request)
{
    try {
        FacadeRequest decoded = DecodeRequest(request);
        Operation operation;
        {
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(decoded);
            const auto found = m_operations.find(decoded.operation);
            if (found == m_operations.end())
                return EncodeError(kUnexpectedServerError, QStringLiteral("No operation %1").arg(decoded.operation));
            operation = found->second;
        }
        return EncodeResult(operation(decoded.args));
    } catch (const std::exception& error) {
        return EncodeException(error);
    }
}

std::vector<FacadeRequest> ScriptedEndpoint::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

} // namespace qor::test
