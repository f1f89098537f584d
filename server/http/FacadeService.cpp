/*
 * Holds the defaults of FacadeService, which neither cap a request nor refuse a session, and the
 * service that runs an endpoint's calls on a worker pool.
 */
#include "FacadeService.h"

#include <limits>

namespace qor {

std::optional<qint64> FacadeService::RequestSizeLimit(QByteArrayView) const
{
    // The largest number instead of nullopt, which would make the listener ask again with more
    // bytes.
    return std::numeric_limits<qint64>::max();
}

bool FacadeService::CheckSession(QByteArrayView, std::function<void(QByteArray refusal)> done)
{
    done({});
    return true;
}

PooledFacadeService::PooledFacadeService(std::shared_ptr<FacadeEndpoint> endpoint, int workers)
    : m_endpoint(std::move(endpoint)), m_pool(workers)
{
}

void PooledFacadeService::Submit(QByteArray request, FacadeRequestInfo info, ReplyHandler reply)
{
    // The task holds its own share of the endpoint and does not touch this object.
    m_pool.Post([endpoint = m_endpoint, request = std::move(request), info = std::move(info), reply = std::move(reply)] {
        QByteArray answer;
        try {
            answer = endpoint->HandleRequest(request, info);
        } catch (...) {
            // A failed call becomes an empty reply. The callback stands outside the try block, so
            // an exception from it cannot lead to a second call.
            answer.clear();
        }
        reply(std::move(answer));
    });
}

} // namespace qor
