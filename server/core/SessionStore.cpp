#include "SessionStore.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "Database.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "SqlQuery.h"
#include "Tickets.h"

#include <QList>
#include <unordered_map>
#include <utility>

namespace qor {

namespace {

constexpr qint64 kStaleMarginMs = 24LL * 60 * 60 * 1000;

// Session times are milliseconds since the epoch (UTC), so that a clock change of the local
// zone does not move an expiry.
qint64 NowMs()
{
    return NowMSecsSinceEpoch();
}

// The idle time is refreshed at most this often, so that calls in quick succession do not each
// write the session row.
constexpr qint64 kLastUsedRefreshMs = 60'000;

std::chrono::hours SessionLifetime(const QString& setting)
{
    bool ok = false;
    const int hours = setting.trimmed().toInt(&ok);
    return ok && hours > 0 ? std::chrono::hours(hours) : kDefaultSessionLifetime;
}

// The session log keeps local wall-clock times, as the other logs.
qint64 LogTimeOf(qint64 sessionMs)
{
    return WallClockMs(QDateTime::fromMSecsSinceEpoch(sessionMs).toLocalTime());
}

// Ends the log of the open session with the ticket hash at the time given.
void CloseSessionLog(Database& database, const QString& ticketHash, qint64 sessionMs)
{
    SqlQuery(database, QStringLiteral("UPDATE session_log SET logged_out_at = :at, ticket_hash = NULL "
                                      "WHERE ticket_hash = :hash"))
        .Bind(QStringLiteral("at"), LogTimeOf(sessionMs))
        .Bind(QStringLiteral("hash"), ticketHash)
        .Exec();
}

// The session's row with what its check needs of the user, the membership, the unit and the
// lifetime setting, by the ticket's hash.
const QString kSessionRowStatement = QStringLiteral("SELECT s.user_id, s.user_data_id, s.unit_id, s.client_type, s.created_at, "
                                                    "s.last_used_at, s.ended_at, u.active, u.system_admin, m.unit_admin, "
                                                    "m.user_id, n.active, lifetime.value "
                                                    "FROM sessions s JOIN users u ON u.user_id = s.user_id "
                                                    "LEFT JOIN user_units m ON m.user_id = s.user_id AND m.unit_id = s.unit_id "
                                                    "LEFT JOIN units n ON n.unit_id = s.unit_id "
                                                    "LEFT JOIN server_settings lifetime ON lifetime.name = :lifetime "
                                                    "WHERE s.ticket_hash = :hash");
constexpr int kLastUsedColumn = 5;

// The rows this thread resolved, by ticket hash, each of the database it was read from; a
// remembered row is only ever a guess, checked against the row as it is before it counts.
struct RememberedRow {
    const Database* database = nullptr;
    QVariantList row;
};
constexpr size_t kMostRememberedRows = 10'000;
thread_local std::unordered_map<QString, RememberedRow> t_rememberedRows;

void Remember(Database& database, const QString& hash, QVariantList row)
{
    if (t_rememberedRows.size() >= kMostRememberedRows && !t_rememberedRows.contains(hash))
        t_rememberedRows.clear();
    t_rememberedRows[hash] = {&database, std::move(row)};
}

// Whether the rows give the same session: all but the time of its last use are equal.
bool SameSessionRow(const QVariantList& row, const QVariantList& other)
{
    if (row.size() != other.size())
        return false;
    for (qsizetype column = 0; column < row.size(); ++column) {
        if (column != kLastUsedColumn && row[column] != other[column])
            return false;
    }
    return true;
}

void RemoveStaleSessions(Database& database, qint64 cutoffMs)
{
    // The log of a session removed unended ends at its last use.
    SqlQuery stale(database, QStringLiteral("SELECT ticket_hash, last_used_at FROM sessions "
                                            "WHERE last_used_at < :cutoff AND ended_at IS NULL"));
    stale.Bind(QStringLiteral("cutoff"), cutoffMs).Exec();
    QList<std::pair<QString, qint64>> ended;
    while (stale.Next())
        ended.append({stale.Value(0).toString(), stale.Value(1).toLongLong()});
    for (const auto& [hash, lastUsed] : ended)
        CloseSessionLog(database, hash, lastUsed);
    SqlQuery(database, QStringLiteral("DELETE FROM sessions WHERE last_used_at < :cutoff"))
        .Bind(QStringLiteral("cutoff"), cutoffMs)
        .Exec();
}

} // namespace

SessionStore::SessionStore(std::chrono::seconds idleTimeout) : m_idleTimeout(idleTimeout) {}

QString SessionStore::OpenSessionCondition(const QString& hashColumn)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM sessions open_session JOIN users open_user ON open_user.user_id = "
                          "open_session.user_id WHERE open_session.ticket_hash = %1 AND open_session.ended_at IS NULL "
                          "AND open_user.active = TRUE AND open_session.last_used_at >= :openSince "
                          "AND open_session.created_at >= :bornSince)")
        .arg(hashColumn);
}

QVariantHash SessionStore::OpenSessionBinds(Database& database) const
{
    SqlQuery setting(database, QStringLiteral("SELECT value FROM server_settings WHERE name = :lifetime"));
    setting.Bind(QStringLiteral("lifetime"), QString(kSessionLifetimeSetting)).Exec();
    const std::chrono::hours lifetime = SessionLifetime(setting.Next() ? setting.Value(0).toString() : QString());
    const qint64 now = NowMs();
    return {{QStringLiteral("openSince"), now - std::chrono::milliseconds(m_idleTimeout).count()},
            {QStringLiteral("bornSince"), now - std::chrono::milliseconds(lifetime).count()}};
}

Session SessionStore::Open(Database& database, Session session) const
{
    const qint64 now = NowMs();
    RemoveStaleSessions(database, now - std::chrono::milliseconds(m_idleTimeout).count() - kStaleMarginMs);
    session.ticket = NewTicket();
    SqlQuery(database, QStringLiteral("INSERT INTO sessions (ticket_hash, user_id, user_data_id, unit_id, admin_level, "
                                      "client_type, created_at, last_used_at) "
                                      "VALUES (:hash, :user, :data, :unit, :admin, :client, :now, :now)"))
        .Bind(QStringLiteral("hash"), TicketHash(session.ticket))
        .Bind(QStringLiteral("user"), session.userId)
        .Bind(QStringLiteral("data"), session.userDataId)
        .Bind(QStringLiteral("unit"), session.unitId)
        .Bind(QStringLiteral("admin"), session.adminLevel)
        .Bind(QStringLiteral("client"), ClientTypeName(session.clientType))
        .Bind(QStringLiteral("now"), now)
        .Exec();
    SqlQuery(database, QStringLiteral("INSERT INTO session_log (ticket_hash, user_id, user_data_id, client_type, "
                                      "logged_in_at) VALUES (:hash, :user, :data, :client, :at)"))
        .Bind(QStringLiteral("hash"), TicketHash(session.ticket))
        .Bind(QStringLiteral("user"), session.userId)
        .Bind(QStringLiteral("data"), session.userDataId)
        .Bind(QStringLiteral("client"), ClientTypeName(session.clientType))
        .Bind(QStringLiteral("at"), LogTimeOf(now))
        .Exec();
    return session;
}

Session SessionStore::Resolve(Database& database, const QString& ticket) const
{
    if (!IsTicketForm(ticket))
        throw FacadeError(kSessionNotFoundCode);
    const QString hash = TicketHash(ticket);
    // The row is read whole and its statement ended before the refresh below writes: on SQLite
    // an unfinished read keeps its snapshot, and the write then fails at once ("database is
    // locked") whenever another connection has committed since.
    QVariantList row;
    {
        SqlQuery query(database, kSessionRowStatement);
        query.Bind(QStringLiteral("lifetime"), QString(kSessionLifetimeSetting)).Bind(QStringLiteral("hash"), hash).Exec();
        if (!query.Next())
            throw FacadeError(kSessionNotFoundCode);
        row = query.Row();
    }
    const qint64 now = NowMs();
    Session session = SessionOfRow(row, ticket, now);
    if (now - row[kLastUsedColumn].toLongLong() >= kLastUsedRefreshMs) {
        SqlQuery(database, QStringLiteral("UPDATE sessions SET last_used_at = :now WHERE ticket_hash = :hash"))
            .Bind(QStringLiteral("now"), now)
            .Bind(QStringLiteral("hash"), hash)
            .Exec();
        row[kLastUsedColumn] = now;
    }
    Remember(database, hash, std::move(row));
    return session;
}

std::optional<SessionStore::Remembered> SessionStore::RememberedSession(Database& database, const QString& ticket) const
{
    if (!IsTicketForm(ticket))
        return std::nullopt;
    const QString hash = TicketHash(ticket);
    const auto found = t_rememberedRows.find(hash);
    if (found == t_rememberedRows.end() || found->second.database != &database)
        return std::nullopt;
    const QVariantList remembered = found->second.row;
    const qint64 now = NowMs();
    if (now - remembered[kLastUsedColumn].toLongLong() >= kLastUsedRefreshMs)
        return std::nullopt;
    Remembered result;
    try {
        result.session = SessionOfRow(remembered, ticket, now);
    } catch (const FacadeError&) {
        return std::nullopt;
    }
    result.confirmed = std::make_shared<bool>(false);
    result.check.statement = kSessionRowStatement;
    result.check.values = {{QStringLiteral("lifetime"), QString(kSessionLifetimeSetting)}, {QStringLiteral("hash"), hash}};
    result.check.accept = [this, &database, remembered, ticket, hash, now,
                           confirmed = result.confirmed](const std::optional<QVariantList>& row) {
        if (!row || !SameSessionRow(*row, remembered) || now - (*row)[kLastUsedColumn].toLongLong() >= kLastUsedRefreshMs)
            return false;
        try {
            SessionOfRow(*row, ticket, now);
        } catch (const FacadeError&) {
            return false;
        }
        Remember(database, hash, *row);
        *confirmed = true;
        return true;
    };
    return result;
}

Session SessionStore::SessionOfRow(const QVariantList& row, const QString& ticket, qint64 now) const
{
    if (!row[6].isNull() || !row[7].toBool())
        throw FacadeError(kSessionNotFoundCode);
    const int unitId = row[2].toInt();
    // A user without units logs in at unit 0.
    const bool unitStillHeld = unitId == 0 || (!row[10].isNull() && row[11].toBool());
    if (!unitStillHeld)
        throw FacadeError(kSessionNotFoundCode);
    const qint64 lastUsed = row[kLastUsedColumn].toLongLong();
    const qint64 lifetimeMs = std::chrono::milliseconds(SessionLifetime(row[12].toString())).count();
    if (now - lastUsed > std::chrono::milliseconds(m_idleTimeout).count() || now - row[4].toLongLong() > lifetimeMs)
        throw FacadeError(kSessionExpiredCode);

    Session session;
    session.ticket = ticket;
    session.userId = row[0].toInt();
    session.userDataId = row[1].toInt();
    session.unitId = unitId;
    session.adminLevel = AdminLevelFrom(row[8].toBool(), row[9].toBool());
    session.clientType = ClientTypeFromName(row[3].toString()).value_or(ClientType::QorClient);
    return session;
}

void SessionStore::MoveToUnit(Database& database, const QString& ticket, int unitId, int adminLevel) const
{
    SqlQuery(database, QStringLiteral("UPDATE sessions SET unit_id = :unit, admin_level = :admin "
                                      "WHERE ticket_hash = :hash AND ended_at IS NULL"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("admin"), adminLevel)
        .Bind(QStringLiteral("hash"), TicketHash(ticket))
        .Exec();
}

void SessionStore::End(Database& database, const QString& ticket) const
{
    CloseSessionLog(database, TicketHash(ticket), NowMs());
    SqlQuery(database, QStringLiteral("UPDATE sessions SET ended_at = :now WHERE ticket_hash = :hash AND ended_at IS NULL"))
        .Bind(QStringLiteral("now"), NowMs())
        .Bind(QStringLiteral("hash"), TicketHash(ticket))
        .Exec();
}

void SessionStore::EndAllOf(Database& database, int userId, std::optional<ClientType> client) const
{
    const QString ofClient = client ? QStringLiteral(" AND client_type = :client") : QString();
    SqlQuery closeLog(database, QStringLiteral("UPDATE session_log SET logged_out_at = :at, ticket_hash = NULL "
                                               "WHERE user_id = :user AND ticket_hash IS NOT NULL%1")
                                    .arg(ofClient));
    SqlQuery end(
        database,
        QStringLiteral("UPDATE sessions SET ended_at = :now WHERE user_id = :user AND ended_at IS NULL%1").arg(ofClient));
    closeLog.Bind(QStringLiteral("at"), LogTimeOf(NowMs()));
    end.Bind(QStringLiteral("now"), NowMs());
    for (SqlQuery* query : {&closeLog, &end}) {
        query->Bind(QStringLiteral("user"), userId);
        if (client)
            query->Bind(QStringLiteral("client"), ClientTypeName(*client));
        query->Exec();
    }
}

} // namespace qor
