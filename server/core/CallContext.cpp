#include "CallContext.h"

#include "Error.h"
#include "SessionStore.h"

namespace qor {

CallContext::CallContext(Database& database, const SessionStore& sessions) : m_database(database), m_sessions(sessions)
{
}

const Session& CallContext::CurrentSession() const
{
    if (!m_session)
        throw Exception(QStringLiteral("This call runs without a session"));
    return *m_session;
}

void CallContext::ResumeSession(const QString& ticket)
{
    m_session = m_sessions.Resolve(m_database, ticket);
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
