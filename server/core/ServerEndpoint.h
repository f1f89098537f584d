#pragma once

#include "Dispatcher.h"
#include "FacadeChannel.h"
#include "SessionStore.h"

#include <QByteArray>
#include <any>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace qor {

class CallContext;
class Database;
struct CallRecord;

// The most a request of an operation without a ticket (the login) may hold, checked before the
// request is decoded: such requests come from anyone.
inline constexpr qint64 kMaxSessionlessRequestSize = 64 * 1024;

// A call answered in two stages: its database part, and what its handler left for after the
// commit, which may be made on another thread: a reading call's own record
// (CallContext::SetWriteAfterRead), then the reply (CallContext::SetReplyAfterCommit: an outside
// service asked).
struct StagedReply {
    QByteArray reply;                  // the reply of a call without a later stage
    std::function<QByteArray()> later; // makes the reply and logs the call; empty without one
    bool laterWrites = false;          // the later stage writes (a writing worker's work)
};

// What the preparation of a call's operation (FacadeOperation::prepare) made of its arguments, or
// the failure it raised; `done` once it ran.
struct PreparedCall {
    bool done = false;
    std::any value;
    std::exception_ptr failure;
};

// The reply of a call that failed inside the server: it tells nothing of the server's inside.
QByteArray InternalErrorReply();

struct ServerOptions {
    // A session not used for this long has expired.
    std::chrono::seconds sessionIdleTimeout = std::chrono::hours(12);
};

// The server's side of every channel. Each call is read, its ticket checked (FacadeError 13 or
// 12) from the message's head before the arguments are decoded, outside any transaction, and its handler run in one transaction,
// committed when the reply is ready: a read transaction for a FacadeAccess::Read operation (it runs beside the writer), a write
// transaction otherwise; any failure rolls back all of the call's writes. Operations without a ticket (TicketCheck::None) run
// outside a transaction and open their own. An operation's preparation (Dispatcher::SetPreparation) runs after the ticket check
// and before the transaction, unless Prepare ran it already. A reply the handler left for after the commit
// (CallContext::SetReplyAfterCommit) is made then, outside the transaction, after the record a reading call left
// (CallContext::SetWriteAfterRead), which is written in a write transaction of its own and fails the call when it fails; work it
// left for a failure (CallContext::SetWorkAfterRollback) runs after the rollback, in a transaction of its own. Failures become
// error replies:
//   FacadeError              0x80040200 + code, its text
//   ConcurrencyError         0x80040E38
//   EOleException            its HRESULT and text (FacadeProtocolError for a malformed request
//                            or argument)
//   anything else            kUnexpectedServerError with a text that tells nothing of the
//                            server's inside; the details go to the log ("qor.server")
// A request over kMaxSessionlessRequestSize for an operation without a ticket is refused as a
// FacadeProtocolError before it is decoded. An unknown co-class or operation is
// kUnknownOperation. Every call leaves a line in the request log (RequestLog.h). Thread-safe: the
// database gives each thread a connection of its own.
class ServerEndpoint final : public FacadeEndpoint {
public:
    ServerEndpoint(std::shared_ptr<Database> database, Dispatcher dispatcher, ServerOptions options = {});

    QByteArray Handle(const QByteArray& request) override;
    QByteArray HandleRequest(const QByteArray& request, const FacadeRequestInfo& info) override;
    // HandleRequest up to the commit; the caller makes the later stage, if any, where it likes. A
    // call prepared by Prepare does not run its preparation again.
    StagedReply HandleStaged(const QByteArray& request, const FacadeRequestInfo& info, PreparedCall prepared = {});
    // Whether the request's operation has a preparation.
    bool NeedsPreparation(const QByteArray& request) const;
    // Runs that preparation outside any transaction, before the ticket is checked (HandleStaged
    // checks it then); not done for a request that does not decode (HandleStaged refuses it).
    PreparedCall Prepare(const QByteArray& request) const;
    // The most bytes a request that begins with `head` may hold, for a reader to apply while the
    // rest arrives: kMaxSessionlessRequestSize unless the head names an operation that takes a
    // ticket; nullopt while the head is too short to tell.
    std::optional<qint64> RequestSizeLimit(QByteArrayView head) const;
    // The ticket of the call that begins with `head`, for a reader to check the session before
    // the rest of a large request arrives: nullopt while the head is too short to tell; a null
    // text when the head names no operation of this server that takes a ticket, or holds none
    // within kMaxRequestHeadSize.
    std::optional<QString> RequestTicket(QByteArrayView head) const;
    // The reply that refuses a call with the ticket for its session, as HandleStaged answers it
    // (13 unknown or ended, 12 expired) and logged as that call (named by `head`); empty while
    // the session is open.
    QByteArray SessionRefusal(QByteArrayView head, const QString& ticket);

    const Dispatcher& Operations() const { return m_dispatcher; }
    Database& Db() const { return *m_database; }

private:
    // What a handler left for after its commit.
    struct LaterWork {
        std::function<void(Database&)> write;
        std::function<QCborArray()> reply;
    };

    QByteArray Respond(const QByteArray& request, const FacadeRequestInfo& info, CallRecord& record, LaterWork& later,
                       PreparedCall& prepared);
    // A read on the session this thread remembers for the ticket, confirmed in the read's own
    // transaction; nullopt when there is none or it is not confirmed: the call is then made
    // afresh, nothing of this attempt kept.
    std::optional<QByteArray> RespondOnRememberedSession(const QByteArray& request, const FacadeRequestInfo& info,
                                                         CallRecord& record, LaterWork& later, PreparedCall& prepared,
                                                         const FacadeOperation& operation, const QString& ticket);
    // The call the request makes, in the context of its session.
    QByteArray RespondIn(CallContext& context, const QByteArray& request, CallRecord& record, LaterWork& later,
                         PreparedCall& prepared);
    void ResumeSession(const FacadeOperation& operation, const QString& ticket, CallContext& context, CallRecord& record);
    // The session's caller may make the call (RequireCaller, the integration link's scope).
    void AdmitCaller(const FacadeOperation& operation, CallContext& context, CallRecord& record);
    QByteArray Run(const FacadeOperation& operation, const QCborArray& args, CallContext& context, CallRecord& record,
                   PreparedCall& prepared);
    QByteArray RunInTransaction(const FacadeOperation& operation, CallContext& context, const QCborArray& args);

    std::shared_ptr<Database> m_database;
    Dispatcher m_dispatcher;
    SessionStore m_sessions;
};

} // namespace qor
