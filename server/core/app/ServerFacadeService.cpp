/*
 * Sorts each incoming call into login, read or write and runs it on the pool for that kind, so
 * that a queue of one kind does not hold up the others. A call runs as a stage, which works on the
 * database and yields a StagedReply; Finish then sends the reply or posts what is left of it to
 * another pool. Writes pass through PostWrite, which hides whether a group commit writer or a
 * plain pool serves them. The reply handler moves along with the call from pool to pool, and the
 * thread that ends the call runs it.
 */
#include "ServerFacadeService.h"

#include "Database.h"
#include "FacadeWire.h"
#include "ServerEndpoint.h"
#include "WorkerSizing.h"

#include <QThread>

namespace qor {

namespace {

// Runs in the constructor's initializer list, before a pool exists, since the pools take their
// thread counts from its result.
ServerWorkerOptions SizedFor(ServerEndpoint& endpoint, const ServerWorkerOptions& options)
{
    Database& database = endpoint.Db();
    return SizedWorkers(options, database.Kind(), QThread::idealThreadCount(), ConnectionLimitsOf(database));
}

} // namespace

// The parameter is moved from first, so the later initializers read m_endpoint. The body creates
// exactly one of the two writers, and PostWrite tells by a null m_groupWriters which one it is.
ServerFacadeService::ServerFacadeService(std::shared_ptr<ServerEndpoint> endpoint, const ServerWorkerOptions& options)
    : m_endpoint(std::move(endpoint)), m_workers(SizedFor(*m_endpoint, options)), m_outsideWorkers(m_workers.outsideWorkers),
      m_databaseWorkers(m_workers.databaseWorkers, [this] { EndReads(); }), m_loginWorkers(m_workers.loginWorkers)
{
    if (m_endpoint->Db().Kind() == DatabaseKind::SQLite)
        m_groupWriters = std::make_unique<GroupCommitWriter>(m_endpoint->Db(), m_workers.writeWorkers);
    else
        m_writeWorkers = std::make_unique<WorkerPool>(m_workers.writeWorkers);
}

void ServerFacadeService::Submit(QByteArray request, FacadeRequestInfo info, ReplyHandler reply)
{
    const CallKind kind = KindOf(request);
    if (kind == CallKind::Write && m_endpoint->NeedsPreparation(request)) {
        // Prepared (a document parsed) on a worker of its own first, so that a writer's
        // transaction does not wait for it.
        m_databaseWorkers.Post([this, request = std::move(request), info = std::move(info), reply = std::move(reply)]() mutable {
            // Shared, because a Stage is a std::function and must be copyable. The stage moves the
            // prepared call out, so it can run only once.
            auto prepared = std::make_shared<PreparedCall>(m_endpoint->Prepare(request));
            PostWrite([this, request = std::move(request), info = std::move(info),
                       prepared] { return m_endpoint->HandleStaged(request, info, std::move(*prepared)); },
                      std::move(reply));
        });
        return;
    }
    Stage stage = [this, request = std::move(request), info = std::move(info)] {
        return m_endpoint->HandleStaged(request, info);
    };
    if (kind == CallKind::Write)
        return PostWrite(std::move(stage), std::move(reply));
    WorkerPool& pool = kind == CallKind::Login ? m_loginWorkers : m_databaseWorkers;
    pool.Post([this, stage = std::move(stage), reply = std::move(reply)]() mutable { Finish(stage(), std::move(reply)); });
}

std::optional<qint64> ServerFacadeService::RequestSizeLimit(QByteArrayView head) const
{
    return m_endpoint->RequestSizeLimit(head);
}

bool ServerFacadeService::CheckSession(QByteArrayView head, std::function<void(QByteArray refusal)> done)
{
    const std::optional<QString> ticket = m_endpoint->RequestTicket(head);
    if (!ticket)
        return false;
    // No ticket value at all returns false and never calls done; a null ticket calls done at once,
    // on the caller's thread, with an empty refusal. Other tickets are checked on a worker, which
    // gets its own copy of the head because a view does not keep the bytes alive.
    if (ticket->isNull()) {
        done({});
        return true;
    }
    m_databaseWorkers.Post([this, head = head.toByteArray(), ticket = *ticket, done = std::move(done)] {
        done(m_endpoint->SessionRefusal(head, ticket));
    });
    return true;
}

// The reading workers' transactions end with their next statement, so that a read costs no
// round trip for its COMMIT; a worker going to sleep ends its last one.
void ServerFacadeService::EndReads()
{
    try {
        Database& database = m_endpoint->Db();
        database.DeferReadCommits();
        database.EndDeferredCommit();
    } catch (...) {
        // A connection that cannot end its read is dropped; the next call opens a new one.
    }
}

void ServerFacadeService::PostWrite(Stage stage, ReplyHandler reply)
{
    if (!m_groupWriters) {
        m_writeWorkers->Post(
            [this, stage = std::move(stage), reply = std::move(reply)]() mutable { Finish(stage(), std::move(reply)); });
        return;
    }
    // The stage runs while the returned closure is being built, inside the group's transaction;
    // its reply then waits in the closure for the commit. When the commit fails, the caller gets
    // an internal error, even if the stage itself had succeeded.
    m_groupWriters->Post([this, stage = std::move(stage), reply = std::move(reply)]() mutable -> GroupCommitWriter::Finish {
        return [this, staged = stage(), reply = std::move(reply)](bool committed) mutable {
            if (committed)
                Finish(std::move(staged), std::move(reply));
            else
                reply(InternalErrorReply());
        };
    });
}

void ServerFacadeService::Finish(StagedReply staged, ReplyHandler reply)
{
    if (!staged.later)
        return reply(std::move(staged.reply));
    if (staged.laterWrites) {
        // The second stage carries no later part of its own, so Finish replies after it and the
        // chain ends there.
        PostWrite([later = std::move(staged.later)] { return StagedReply{later(), {}}; }, std::move(reply));
        return;
    }
    m_outsideWorkers.Post([later = std::move(staged.later), reply = std::move(reply)] { reply(later()); });
}

ServerFacadeService::CallKind ServerFacadeService::KindOf(const QByteArray& request) const
{
    const std::optional<FacadeCallName> name = PeekRequestName(request);
    const FacadeOperation* operation = name ? m_endpoint->Operations().Find(name->coClass, name->operation) : nullptr;
    if (!operation)
        return CallKind::Read; // refused at once
    // Tested before the access, so a call without a ticket goes to the login workers even when it
    // writes.
    if (operation->ticket == TicketCheck::None)
        return CallKind::Login;
    return operation->access == FacadeAccess::Read ? CallKind::Read : CallKind::Write;
}

} // namespace qor
