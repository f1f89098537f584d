#pragma once

#include "FacadeService.h"
#include "GroupCommitWriter.h"
#include "ServerEndpoint.h"
#include "WorkerPool.h"

#include <memory>

namespace qor {

// A count left at 0 is sized from the machine's cores and the database's limits (WorkerSizing.h).
struct ServerWorkerOptions {
    // Reading calls (FacadeAccess::Read) served at once, each on a database connection of its own.
    int databaseWorkers = 0;
    // Writing calls served at once; sized: one on SQLite, which writes one transaction at a time
    // anyway (so waiting writers hold no reading worker), on PostgreSQL up to databaseWorkers. On
    // SQLite each of them commits the calls queued meanwhile together (GroupCommitWriter).
    int writeWorkers = 0;
    // Calls without a ticket (logins, password changes) served at once: each hashes a password
    // for about 100 ms of CPU, and a burst of them waits here instead of holding the database
    // workers.
    int loginWorkers = 2;
    // Replies made after a call's commit while an outside service answers (the person register):
    // the wait holds no database worker.
    int outsideWorkers = 8;
};

// The server's endpoint over HTTP: each call on the pool its operation belongs to, so that
// neither a burst of logins nor writers waiting for each other hold up the reads.
class ServerFacadeService final : public FacadeService {
public:
    ServerFacadeService(std::shared_ptr<ServerEndpoint> endpoint, const ServerWorkerOptions& options);

    void Submit(QByteArray request, FacadeRequestInfo info, ReplyHandler reply) override;
    // ServerEndpoint::RequestSizeLimit: a request of an operation without a ticket is held to
    // its small cap while it arrives.
    std::optional<qint64> RequestSizeLimit(QByteArrayView head) const override;
    // ServerEndpoint::RequestTicket, then ServerEndpoint::SessionRefusal on a database worker.
    bool CheckSession(QByteArrayView head, std::function<void(QByteArray refusal)> done) override;

    // The counts the pools run with, the sized ones among them.
    const ServerWorkerOptions& Workers() const { return m_workers; }

private:
    // A call's stage on the database, up to its commit.
    using Stage = std::function<StagedReply()>;

    enum class CallKind { Login, Read, Write };

    CallKind KindOf(const QByteArray& request) const;
    void EndReads(); // a reading worker's, before it sleeps
    void PostWrite(Stage stage, ReplyHandler reply);
    // Replies, or hands the later stage on to the workers it belongs to.
    void Finish(StagedReply staged, ReplyHandler reply);

    std::shared_ptr<ServerEndpoint> m_endpoint;
    const ServerWorkerOptions m_workers;
    // After the endpoint, so that their threads end before it goes; each pool before the pools
    // that hand calls on to it, so that it outlives them: reads hand their records on to the
    // writing workers, and every pool replies waiting for an outside service to the outside ones.
    WorkerPool m_outsideWorkers;
    std::unique_ptr<GroupCommitWriter> m_groupWriters; // the writing workers on SQLite
    std::unique_ptr<WorkerPool> m_writeWorkers;        // on PostgreSQL
    WorkerPool m_databaseWorkers;
    WorkerPool m_loginWorkers;
};

} // namespace qor
