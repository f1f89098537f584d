#include "CoreSchema.h"

#include "SqlQuery.h"

namespace qor {

namespace {

// Times in `sessions` are milliseconds since the epoch (UTC). A user's name, title and initial
// live in `user_data`, one row per version: the newest row is the current one, older rows stay
// for what was written under them.
const QStringList kCoreTables = {
    QStringLiteral("CREATE TABLE units ("
                   "unit_id {id}, name VARCHAR(200) NOT NULL, country VARCHAR(2) NOT NULL DEFAULT '', "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE users ("
                   "user_id {id}, login_name VARCHAR(100) NOT NULL UNIQUE, password_hash VARCHAR(255) NOT NULL, "
                   "system_admin BOOLEAN NOT NULL DEFAULT FALSE, active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE user_data ("
                   "user_data_id {id}, user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "name VARCHAR(200) NOT NULL, title VARCHAR(100) NOT NULL DEFAULT '', "
                   "initial VARCHAR(20) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX user_data_by_user ON user_data (user_id)"),
    QStringLiteral("CREATE TABLE user_units ("
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "unit_admin BOOLEAN NOT NULL DEFAULT FALSE, default_unit BOOLEAN NOT NULL DEFAULT FALSE, "
                   "PRIMARY KEY (user_id, unit_id))"),
    QStringLiteral("CREATE TABLE journal_types ("
                   "journal_type_id {id}, name VARCHAR(200) NOT NULL UNIQUE, active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE journal_type_access ("
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "access_level SMALLINT NOT NULL CHECK (access_level BETWEEN 0 AND 3), "
                   "PRIMARY KEY (unit_id, journal_type_id))"),
    QStringLiteral("CREATE TABLE sessions ("
                   "ticket_hash VARCHAR(64) PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "user_data_id INTEGER NOT NULL, unit_id INTEGER NOT NULL, admin_level SMALLINT NOT NULL, "
                   "client_type VARCHAR(20) NOT NULL, created_at BIGINT NOT NULL, last_used_at BIGINT NOT NULL, "
                   "ended_at BIGINT)"),
    QStringLiteral("CREATE TABLE server_settings (name VARCHAR(100) PRIMARY KEY, value TEXT NOT NULL)"),
};

// Refused logins per login name or caller address (LoginThrottle.h); times as in `sessions`.
const QStringList kLoginFailureTables = {
    QStringLiteral("CREATE TABLE login_failures ("
                   "subject_hash VARCHAR(64) PRIMARY KEY, failures INTEGER NOT NULL, last_failed_at BIGINT NOT NULL)"),
};

// Changes administrators made (AdminEvents.h); `created` in wall-clock milliseconds of the server.
const QStringList kAdminEventTables = {
    QStringLiteral("CREATE TABLE admin_events ("
                   "admin_event_id {id}, created BIGINT NOT NULL, "
                   "created_by INTEGER NOT NULL REFERENCES users (user_id), event_code VARCHAR(4) NOT NULL, "
                   "event_action VARCHAR(1) NOT NULL CHECK (event_action IN ('I', 'D', 'M')), "
                   "name1 VARCHAR(200) NOT NULL DEFAULT '', name2 VARCHAR(200) NOT NULL DEFAULT '', extra1 INTEGER)"),
    QStringLiteral("CREATE INDEX admin_events_by_created ON admin_events (created)"),
};

// Every login with its end; the ticket hash only while the session is open.
const QStringList kSessionLogTables = {
    QStringLiteral("CREATE TABLE session_log ("
                   "session_log_id {id}, ticket_hash VARCHAR(64), user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "user_data_id INTEGER NOT NULL, client_type VARCHAR(20) NOT NULL, logged_in_at BIGINT NOT NULL, "
                   "logged_out_at BIGINT)"),
    QStringLiteral("CREATE INDEX session_log_by_login ON session_log (logged_in_at, session_log_id)"),
    QStringLiteral("CREATE INDEX session_log_by_ticket ON session_log (ticket_hash)"),
    QStringLiteral("CREATE INDEX session_log_by_client ON session_log (client_type)"),
};

// Access levels (roles): their users and the access type each grants to a journal type (1 read,
// 2 delegated write, 3 write), which Rights.h reads beside journal_type_access. Databases made
// before the core kept them have them from the area "adminaccesslevel".
const QStringList kAccessLevelTables = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS access_levels (access_level_id {id}, name VARCHAR(50) NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS access_level_users ("
                   "access_level_id INTEGER NOT NULL REFERENCES access_levels (access_level_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), PRIMARY KEY (access_level_id, user_id))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS access_level_journal_types ("
                   "access_level_id INTEGER NOT NULL REFERENCES access_levels (access_level_id), "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "access_type SMALLINT NOT NULL CHECK (access_type BETWEEN 1 AND 3), "
                   "PRIMARY KEY (access_level_id, journal_type_id))"),
};

} // namespace

QList<Migration> CoreMigrations()
{
    return {{QString(kCoreSchemaArea), 1, QStringLiteral("units, users, journal types, sessions"), kCoreTables, {}},
            {QString(kCoreSchemaArea), 2, QStringLiteral("refused logins"), kLoginFailureTables, {}},
            {QString(kCoreSchemaArea), 3, QStringLiteral("administration events"), kAdminEventTables, {}},
            {QString(kCoreSchemaArea), 4, QStringLiteral("session log"), kSessionLogTables, {}},
            {QString(kCoreSchemaArea), 5, QStringLiteral("access levels"), kAccessLevelTables, {}}};
}

int AppliedSchemaVersion(Database& database, const QString& area)
{
    return SqlQuery(database, QStringLiteral("SELECT MAX(version) FROM schema_migrations WHERE area = :area"))
        .Bind(QStringLiteral("area"), area)
        .ExecScalar()
        .toInt();
}

} // namespace qor
