#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace qor {

class Database;

// One step of an area's schema. Statements run in order, one statement each, written once for
// both databases with the placeholders of ExpandDialect; `apply`, when set, runs after them in
// the same transaction (for work statements cannot express).
struct Migration {
    QString area;
    int version = 0; // from 1, increasing within the area
    QString description;
    QStringList statements;
    std::function<void(Database&)> apply;
};

// Brings the database up to date and returns how many migrations it applied. The table
// schema_migrations(area, version, applied_at) records what was applied (applied_at in
// wall-clock milliseconds); every migration it lacks is applied in the order of the list, each
// in a transaction of its own together with its record, so a failing one leaves the earlier
// ones applied and nothing of itself.
// StoreError (SchemaVersion) before anything changes when the database holds a version of an
// area newer than the list knows; StoreError for a list whose versions do not increase within
// an area. Several processes may run it at once on one database: PostgreSQL serialises them
// with an advisory lock, SQLite with exclusive transactions.
int RunMigrations(Database& database, const QList<Migration>& migrations);

} // namespace qor
