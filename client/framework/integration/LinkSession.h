#pragma once

#include <QString>

namespace qor {

class TZVFrameData;

// The session the integration server works with in place of the client's own
// (SessionFacade.OpenLinkSession): it reads the integration facade only, so the client's ticket
// never goes onto the bus. Opened on first use for the frame data's session, opened anew after
// another login or a change of the session's unit, ended when replaced and at the end of the link.
class TZVLinkSession {
public:
    TZVLinkSession() = default;
    ~TZVLinkSession();
    TZVLinkSession(const TZVLinkSession&) = delete;
    TZVLinkSession& operator=(const TZVLinkSession&) = delete;

    // The link's ticket for the frame data's session; empty without a session and when the
    // server opens none (logged).
    QString TicketFor(const TZVFrameData& frameData);
    // Ends the link's session at the server; failures are logged.
    void End();

private:
    QString m_serverName;
    QString m_sessionTicket; // the client's session the link session belongs to
    int m_unitId = 0;        // and its unit when the link session was opened
    QString m_linkTicket;
};

} // namespace qor
