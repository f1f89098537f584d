#pragma once

#include "Session.h"

#include <QString>
#include <chrono>

namespace qor {

class Database;

// Sessions as rows of the table `sessions`, so that every server process on the database knows
// them. A ticket is 128 random bits as 32 hexadecimal digits; only its SHA-256 is stored. A
// session expires when it was not used for the idle timeout; rows idle for a day longer are
// removed when the next session opens.
class SessionStore {
public:
    explicit SessionStore(std::chrono::seconds idleTimeout);

    // Stores a new session for the user and returns it with its ticket.
    Session Open(Database& database, Session session) const;
    // The open session of the ticket, marked as used now. FacadeError 13 for a ticket without an
    // open session (unknown, ended, or its user deactivated), 12 for an expired one.
    Session Resolve(Database& database, const QString& ticket) const;
    // Ends the session of the ticket; later calls with it get 13.
    void End(Database& database, const QString& ticket) const;

private:
    std::chrono::seconds m_idleTimeout;
};

} // namespace qor
