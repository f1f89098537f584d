/*
 * Keeps the state of one call, above all its session. A session comes from a ticket, from those
 * remembered or from opening a new one, and each way ends in m_session, which CurrentSession hands
 * out. A remembered session also brings a check, to be taken once, and a shared flag that tells
 * whether it is confirmed.
 */
#include "CallContext.h"

#include "Error.h"
#include "RequestLog.h"
#include "SessionStore.h"
#include "Transaction.h"

#include <utility>

namespace qor {

CallContext::CallContext(Database& database, const SessionStore& sessions, FacadeRequestInfo request)
    : m_database(database), m_sessions(sessions), m_request(std::move(request))
{
}

// The call has already failed when this runs, so a standard exception here is logged and not
// passed on, and cannot take the place of the call's own error.
void CallContext::RunWorkAfterRollback() const
{
    if (!m_workAfterRollback)
        return;
    try {
        Transaction transaction(m_database);
        m_workAfterRollback(m_database);
        transaction.Commit();
    } catch (const std::exception& error) {
        qCCritical(lcServer).noquote()
            << QStringLiteral("Work after a failed call could not be stored: %1").arg(QString::fromUtf8(error.what()));
    }
}

const Session& CallContext::CurrentSession() const
{
    if (!m_session)
        throw Exception(QStringLiteral("This call runs without a session"));
    return *m_session;
}

// The unit is read first: without a session CurrentSession() throws, and no rights check is noted.
int CallContext::ScopeUnitId() const
{
    const int unitId = CurrentSession().unitId;
    NoteRightsChecked();
    return unitId;
}

void CallContext::ResumeSession(const QString& ticket)
{
    m_session = m_sessions.Resolve(m_database, ticket);
}

// On false the context is unchanged, so the caller can still resume the ticket with ResumeSession.
bool CallContext::ResumeRememberedSession(const QString& ticket)
{
    std::optional<SessionStore::Remembered> remembered = m_sessions.RememberedSession(m_database, ticket);
    if (!remembered)
        return false;
    m_session = std::move(remembered->session);
    m_sessionCheck = std::move(remembered->check);
    m_sessionConfirmed = std::move(remembered->confirmed);
    return true;
}

std::optional<TransactionCheck> CallContext::TakeSessionCheck()
{
    // Moving out of an optional leaves it engaged; the exchange empties it, so a second call gets
    // no check.
    return std::exchange(m_sessionCheck, std::nullopt);
}

const Session& CallContext::OpenSession(Session session)
{
    m_session = m_sessions.Open(m_database, std::move(session));
    return *m_session;
}

void CallContext::EndSession()
{
    m_sessions.End(m_database, CurrentSession().ticket);
}

} // namespace qor
