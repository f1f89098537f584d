#pragma once

#include <QList>
#include <QString>

namespace qor {

class Database;

struct DemoOptions {
    // The password of every demo user this run creates; empty: a random one for each.
    QString password;
};

struct DemoAccount {
    QString loginName;
    QString password;
};

struct DemoResult {
    QList<DemoAccount> createdAccounts; // the users this run created, with their passwords
    int createdRows = 0;                // units, users, memberships, journal types, access levels
};

// Fills a migrated database with a small installation to try the system on: a Swedish, a
// Danish and a Latvian unit, the journal types "Primary care", "Child health" and "School
// health" with each unit's access to them, a system administrator "admin" and the clinicians
// "anna" and "mads". Whatever exists already (by name) is left as it is, so a second run adds
// nothing. Runs in a transaction of its own: all of it is stored or nothing.
DemoResult InitDemo(Database& database, const DemoOptions& options);

} // namespace qor
