/*
 * Opens a session for the integration link at the facade server, caches its ticket and logs it out
 * when it is replaced or the object dies.
 */
#include "LinkSession.h"

#include "FacadeProxy.h"
#include "SessionFacade.h"
#include "ZVFrameData.h"

#include <QLoggingCategory>
#include <exception>
#include <utility>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcLinkSession, "qor.integration.session")

} // namespace

TZVLinkSession::~TZVLinkSession()
{
    End();
}

QString TZVLinkSession::TicketFor(const TZVFrameData& frameData)
{
    if (!frameData.InSession() || frameData.Ticket().isEmpty())
        return QString();
    // The unit is compared too, because it can change while the client's ticket stays the same.
    if (frameData.Ticket() == m_sessionTicket && frameData.ServerName() == m_serverName && frameData.UnitID() == m_unitId)
        return m_linkTicket;
    // End logs out at the old m_serverName, so it must run before the fields are overwritten.
    End();
    try {
        m_linkTicket = FacadeProxy::Call({frameData.ServerName(), frameData.Ticket()}, SessionFacade::OpenLinkSession);
    } catch (const std::exception& error) {
        qCWarning(lcLinkSession).noquote() << "No session for the integration link:" << error.what();
        // End left m_sessionTicket empty, so the next call tries again.
        return QString();
    }
    m_serverName = frameData.ServerName();
    m_sessionTicket = frameData.Ticket();
    m_unitId = frameData.UnitID();
    return m_linkTicket;
}

void TZVLinkSession::End()
{
    // Taken out before Logout, so a failed logout is not repeated.
    const QString ticket = std::exchange(m_linkTicket, QString());
    m_sessionTicket.clear();
    if (ticket.isEmpty())
        return;
    try {
        FacadeProxy::Call({m_serverName, ticket}, SessionFacade::Logout);
    } catch (const std::exception& error) {
        qCWarning(lcLinkSession).noquote() << "The integration link's session was not ended:" << error.what();
    }
}

} // namespace qor
