#include "ServerFacadeService.h"

#include "Database.h"
#include "FacadeWire.h"
#include "ServerEndpoint.h"

namespace qor {

namespace {

int WriteWorkers(const ServerEndpoint& endpoint, const ServerWorkerOptions& options)
{
    if (options.writeWorkers > 0)
        return options.writeWorkers;
    return endpoint.Db().Kind() == DatabaseKind::SQLite ? 1 : options.databaseWorkers;
}

} // namespace

ServerFacadeService::ServerFacadeService(std::shared_ptr<ServerEndpoint> endpoint, const ServerWorkerOptions& options)
    : m_endpoint(std::move(endpoint)),
      m_outsideWorkers(options.outsideWorkers),
      m_writeWorkers(WriteWorkers(*m_endpoint, options)),
      m_databaseWorkers(options.databaseWorkers),
      m_loginWorkers(options.loginWorkers)
{
}

void ServerFacadeService::Submit(QByteArray request, FacadeRequestInfo info, ReplyHandler reply)
{
    WorkerPool& pool = PoolFor(request);
    pool.Post([this, request = std::move(request), info = std::move(info), reply = std::move(reply)]() mutable {
        StagedReply staged = m_endpoint->HandleStaged(request, info);
        if (!staged.later)
            return reply(std::move(staged.reply));
        WorkerPool& laterPool = staged.laterWrites ? m_writeWorkers : m_outsideWorkers;
        laterPool.Post([later = std::move(staged.later), reply = std::move(reply)] { reply(later()); });
    });
}

WorkerPool& ServerFacadeService::PoolFor(const QByteArray& request)
{
    const std::optional<FacadeCallName> name = PeekRequestName(request);
    const FacadeOperation* operation = name ? m_endpoint->Operations().Find(name->coClass, name->operation) : nullptr;
    if (!operation)
        return m_databaseWorkers; // refused at once
    if (operation->ticket == TicketCheck::None)
        return m_loginWorkers;
    return operation->access == FacadeAccess::Read ? m_databaseWorkers : m_writeWorkers;
}

} // namespace qor
