#pragma once

#include "Session.h"

#include "Database.h"

#include <QLatin1StringView>
#include <QVariantHash>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace qor {

// Server setting (ServerSettings.h): hours a session lasts from its login however busy it is,
// a positive whole number; kDefaultSessionLifetime when missing or not such a number.
inline constexpr auto kSessionLifetimeSetting = QLatin1StringView("SessionLifetimeHours");
inline constexpr std::chrono::hours kDefaultSessionLifetime{24};

// Sessions as rows of the table `sessions`, so that every server process on the database knows
// them. A ticket is 128 random bits as 32 hexadecimal digits; only its SHA-256 is stored. A
// session expires when it was not used for the idle timeout, and when its lifetime
// (kSessionLifetimeSetting) has passed since the login; rows idle for a day longer are removed
// when the next session opens. The rights a session carries follow the database: each call
// takes the user's admin level as it is now, and the session ends with the user's membership of
// its unit, the unit's activity and the user's own.
//
// A thread remembers the session rows it resolved on each database, so that a read may start on
// the session before its row is read again: the row is read in the read's own transaction then
// (TransactionCheck), in the same round trip as its first statement on PostgreSQL, and the read
// counts only when the row still gives the same open session.
class SessionStore {
public:
    explicit SessionStore(std::chrono::seconds idleTimeout);

    // Stores a new session for the user and returns it with its ticket.
    Session Open(Database& database, Session session) const;
    // The open session of the ticket, marked as used now, with the admin level the user has now.
    // FacadeError 13 for a ticket without an open session (unknown, ended, its user deactivated,
    // its unit deactivated or left), 12 for an expired one.
    Session Resolve(Database& database, const QString& ticket) const;
    // The session this thread last resolved for the ticket on this database, while it is not due
    // for a refresh of its last use; nullopt otherwise. Its check confirms it in a transaction:
    // it accepts the session's row as it is then when that gives the same session, still open,
    // and sets `confirmed`.
    struct Remembered {
        Session session;
        TransactionCheck check;
        std::shared_ptr<bool> confirmed;
    };
    std::optional<Remembered> RememberedSession(Database& database, const QString& ticket) const;
    // The open session of the ticket works at the unit from now on, with the admin level given.
    void MoveToUnit(Database& database, const QString& ticket, int unitId, int adminLevel) const;
    // Ends the session of the ticket; later calls with it get 13.
    void End(Database& database, const QString& ticket) const;
    // Ends every open session of the user, or only those of one client program.
    void EndAllOf(Database& database, int userId, std::optional<ClientType> client = std::nullopt) const;
    // How long an unused session stays open.
    std::chrono::seconds IdleTimeout() const { return m_idleTimeout; }

    // SQL that holds while the session whose ticket hash stands in hashColumn is open as Resolve
    // sees it by its row and its user: not ended, its user active, used since :openSince and
    // logged in since :bornSince, which OpenSessionBinds gives.
    static QString OpenSessionCondition(const QString& hashColumn);
    QVariantHash OpenSessionBinds(Database& database) const;

private:
    // The session the row gives, as Resolve checks it at `now`.
    Session SessionOfRow(const QVariantList& row, const QString& ticket, qint64 now) const;

    std::chrono::seconds m_idleTimeout;
};

} // namespace qor
