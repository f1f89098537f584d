#include "Migrations.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "Database.h"
#include "SqlDialect.h"
#include "SqlQuery.h"
#include "StoreError.h"
#include "Transaction.h"

#include <QHash>

namespace qor {

namespace {

// Any fixed number serves, as long as nothing else on the database takes locks of that class.
constexpr int kMigrationLockClass = 0x716f7273; // "qors"

// PostgreSQL: keeps other processes' migrations of the same schema out while it lives; the
// migrations of other schemas on the same database go on beside it.
class MigrationLock {
public:
    explicit MigrationLock(Database& database) : m_database(database)
    {
        if (m_database.Kind() == DatabaseKind::PostgreSQL)
            Run(QStringLiteral("pg_advisory_lock"));
    }

    ~MigrationLock()
    {
        if (m_database.Kind() != DatabaseKind::PostgreSQL)
            return;
        try {
            Run(QStringLiteral("pg_advisory_unlock"));
        } catch (...) {
            // A lost connection took its session locks with it.
        }
    }

    MigrationLock(const MigrationLock&) = delete;
    MigrationLock& operator=(const MigrationLock&) = delete;

private:
    void Run(const QString& function)
    {
        SqlQuery(m_database, QStringLiteral("SELECT %1(:class, hashtext(COALESCE(current_schema(), '')))").arg(function))
            .Bind(QStringLiteral("class"), kMigrationLockClass)
            .Exec();
    }

    Database& m_database;
};

// The newest version of each area in the list; StoreError when the versions do not increase.
QHash<QString, int> NewestVersions(const QList<Migration>& migrations)
{
    QHash<QString, int> newest;
    for (const Migration& migration : migrations) {
        if (migration.area.isEmpty())
            throw StoreError(StoreErrorKind::Other, QStringLiteral("A migration has no area"));
        const int previous = newest.value(migration.area, 0);
        if (migration.version <= previous) {
            throw StoreError(StoreErrorKind::Other,
                             QStringLiteral("Migrations of area '%1' must have increasing versions from 1: %2 follows %3")
                                 .arg(migration.area)
                                 .arg(migration.version)
                                 .arg(previous));
        }
        newest.insert(migration.area, migration.version);
    }
    return newest;
}

void CreateMigrationsTable(Database& database)
{
    SqlQuery(database, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations ("
                                      "area VARCHAR(100) NOT NULL, version INTEGER NOT NULL, applied_at BIGINT NOT NULL, "
                                      "PRIMARY KEY (area, version))"))
        .Exec();
}

void RefuseNewerSchema(Database& database, const QHash<QString, int>& newest)
{
    SqlQuery query(database, QStringLiteral("SELECT area, MAX(version) FROM schema_migrations GROUP BY area"));
    query.Exec();
    while (query.Next()) {
        const QString area = query.Value(0).toString();
        const auto known = newest.constFind(area);
        const qint64 version = query.Value(1).toLongLong();
        if (known != newest.constEnd() && version > *known) {
            throw StoreError(StoreErrorKind::SchemaVersion,
                             QStringLiteral("The database holds version %1 of area '%2'; this program knows versions up to %3")
                                 .arg(version)
                                 .arg(area)
                                 .arg(*known));
        }
    }
}

bool IsApplied(Database& database, const Migration& migration)
{
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM schema_migrations WHERE area = :area AND version = :version"))
               .Bind(QStringLiteral("area"), migration.area)
               .Bind(QStringLiteral("version"), migration.version)
               .ExecScalar()
               .toLongLong() > 0;
}

void Apply(Database& database, const Migration& migration)
{
    for (const QString& statement : migration.statements)
        SqlQuery(database, ExpandDialect(database.Kind(), statement)).Exec();
    if (migration.apply)
        migration.apply(database);
    SqlQuery(database, QStringLiteral("INSERT INTO schema_migrations (area, version, applied_at) VALUES (:area, :version, :at)"))
        .Bind(QStringLiteral("area"), migration.area)
        .Bind(QStringLiteral("version"), migration.version)
        .Bind(QStringLiteral("at"), qlonglong(WallClockMs(Now().toLocalTime())))
        .Exec();
}

// Applies the migration unless it is recorded; true when it did. Checked inside the exclusive
// transaction, so that of two processes only the first applies it.
bool ApplyOnce(Database& database, const Migration& migration)
{
    Transaction transaction(database, TransactionMode::Exclusive);
    if (IsApplied(database, migration))
        return false;
    try {
        Apply(database, migration);
    } catch (const StoreError& error) {
        throw StoreError(error.Kind(), QStringLiteral("Migration %1 of area '%2' (%3) failed: %4")
                                           .arg(migration.version)
                                           .arg(migration.area, migration.description, error.Message()));
    }
    transaction.Commit();
    return true;
}

} // namespace

int RunMigrations(Database& database, const QList<Migration>& migrations)
{
    const QHash<QString, int> newest = NewestVersions(migrations);
    MigrationLock lock(database);
    {
        Transaction transaction(database, TransactionMode::Exclusive);
        CreateMigrationsTable(database);
        RefuseNewerSchema(database, newest);
        transaction.Commit();
    }
    int applied = 0;
    for (const Migration& migration : migrations) {
        if (ApplyOnce(database, migration))
            ++applied;
    }
    return applied;
}

} // namespace qor
