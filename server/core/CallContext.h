#pragma once

#include "Database.h"
#include "FacadeChannel.h"
#include "Session.h"

#include <QCborArray>

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace qor {

class SessionStore;

// What a handler works with: the database, inside the call's transaction (none for operations
// without a ticket), and the caller's session. Calls that take a ticket run with the session of that ticket; Login opens one.
class CallContext {
public:
    CallContext(Database& database, const SessionStore& sessions, FacadeRequestInfo request = {});

    Database& Db() const { return m_database; }
    const SessionStore& Sessions() const { return m_sessions; }
    // What the channel said of the caller.
    const FacadeRequestInfo& Request() const { return m_request; }

    bool HasSession() const { return m_session.has_value(); }
    // qor::Exception for a call that runs without a session.
    const Session& CurrentSession() const;

    // The session of the ticket becomes the call's; FacadeError 12 or 13 as SessionStore says.
    void ResumeSession(const QString& ticket);
    // The session this thread remembers for the ticket becomes the call's, unconfirmed until the
    // check TakeSessionCheck hands over is made in the call's transaction; false without one.
    bool ResumeRememberedSession(const QString& ticket);
    std::optional<TransactionCheck> TakeSessionCheck();
    // False while the call's session is a remembered one its check has not confirmed.
    bool SessionConfirmed() const { return !m_sessionConfirmed || *m_sessionConfirmed; }
    // Stores a new session, which becomes the call's, and returns it with its ticket.
    const Session& OpenSession(Session session);
    // Ends the call's session.
    void EndSession();

    // The handler checked the caller's right to the rows it serves: a Rights.h check passed, or
    // the rows are those of the session's unit (ScopeUnitId). The dispatcher fails a call on a
    // unit's rows whose handler noted none (FacadeCaller).
    void NoteRightsChecked() const { m_rightsChecked = true; }
    bool RightsChecked() const { return m_rightsChecked; }
    // The session's unit, for a handler that serves only that unit's rows (it selects or stamps
    // them by it): notes the check.
    int ScopeUnitId() const;

    // What the operation's preparation (FacadePreparation) made of the arguments; empty without one.
    std::any& Prepared() { return m_prepared; }
    void SetPrepared(std::any prepared) { m_prepared = std::move(prepared); }

    // Work that needs no database and may take long (asking an outside service): it runs once
    // the call's transaction is committed, so that no lock is held meanwhile, and its result is
    // the call's result instead of the handler's.
    void SetReplyAfterCommit(std::function<QCborArray()> producer) { m_replyAfterCommit = std::move(producer); }
    const std::function<QCborArray()>& ReplyAfterCommit() const { return m_replyAfterCommit; }

    // What a reading call records of itself (the opening of a casebook in its access log): written
    // in a writing transaction of its own once the call's reading one is done, before the reply,
    // so that the reads hold no write lock. When it fails, the call fails.
    void SetWriteAfterRead(std::function<void(Database&)> write) { m_writeAfterRead = std::move(write); }
    const std::function<void(Database&)>& WriteAfterRead() const { return m_writeAfterRead; }

    // Writes that must stay when the call fails (counting a refused login): they run in a
    // transaction of their own after the call's is rolled back. Failures there are logged.
    void SetWorkAfterRollback(std::function<void(Database&)> work) { m_workAfterRollback = std::move(work); }
    void RunWorkAfterRollback() const;

private:
    Database& m_database;
    const SessionStore& m_sessions;
    std::optional<Session> m_session;
    std::optional<TransactionCheck> m_sessionCheck;
    std::shared_ptr<bool> m_sessionConfirmed; // a remembered session's
    FacadeRequestInfo m_request;
    std::any m_prepared;
    mutable bool m_rightsChecked = false;
    std::function<QCborArray()> m_replyAfterCommit;
    std::function<void(Database&)> m_workAfterRollback;
    std::function<void(Database&)> m_writeAfterRead;
};

} // namespace qor
