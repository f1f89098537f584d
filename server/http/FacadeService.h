#pragma once

#include "FacadeChannel.h"
#include "WorkerPool.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <memory>
#include <optional>

namespace qor {

// Facade calls answered off the caller's thread: the listener hands a request over and goes on
// serving other connections; the reply comes back through the callback, from any thread. A
// service may answer a call in stages on threads of its own (a slow part need not hold a
// database worker).
class FacadeService {
public:
    using ReplyHandler = std::function<void(QByteArray reply)>;

    virtual ~FacadeService() = default;
    // Calls `reply` exactly once; never throws. An empty reply says the call failed inside the
    // service (the listener answers 500). `info` tells who sent the request.
    virtual void Submit(QByteArray request, FacadeRequestInfo info, ReplyHandler reply) = 0;
    // The most bytes a request that begins with `head` may hold, applied by the listener while
    // the rest arrives (below its own cap); nullopt while the head is too short to tell. The
    // default sets no cap of its own.
    virtual std::optional<qint64> RequestSizeLimit(QByteArrayView head) const;
    // The check of a call's session from the first bytes of its request, made by the listener
    // for a large request before the rest is read: false while `head` is too short to tell (the
    // listener asks again with more); else true, and `done` gets, once and from any thread, the
    // reply that refuses the call for its session, or an empty one to read on. The default
    // reads on.
    virtual bool CheckSession(QByteArrayView head, std::function<void(QByteArray refusal)> done);
};

// An endpoint's calls on a pool of `workers` threads, at most that many at once.
class PooledFacadeService final : public FacadeService {
public:
    PooledFacadeService(std::shared_ptr<FacadeEndpoint> endpoint, int workers);

    void Submit(QByteArray request, FacadeRequestInfo info, ReplyHandler reply) override;

private:
    std::shared_ptr<FacadeEndpoint> m_endpoint;
    WorkerPool m_pool; // last: its threads end before the endpoint goes
};

} // namespace qor
