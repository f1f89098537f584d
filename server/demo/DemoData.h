#pragma once

#include <QList>
#include <QString>
#include <QVariant>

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

// The general casebook type of each demo unit, which offers its edition's journal modules: the
// Swedish, the Danish and the Latvian unit's. The catalogues of general care serve all three.
inline constexpr const char* kSwedishGeneralCasebook = "Primary care";
inline constexpr const char* kDanishGeneralCasebook = "Almen praksis";
inline constexpr const char* kLatvianGeneralCasebook = "Ģimenes ārsta prakse";
inline constexpr const char* kGeneralCasebooks[] = {kSwedishGeneralCasebook, kDanishGeneralCasebook, kLatvianGeneralCasebook};

// The ids of the journal types a demo catalogue written for that one serves, those that exist: one
// of general care (written for "Primary care") serves every unit's general casebook, any other
// only its own journal type.
QList<QVariant> CasebookIdsServedBy(Database& database, const char* journalType);

// Calls add (entry, journal type id) for each entry of a demo catalogue (with its journalType)
// and each journal type it serves.
template <typename Entries, typename Add>
void AddForServedCasebooks(Database& database, const Entries& entries, Add add)
{
    for (const auto& entry : entries)
        for (const QVariant& typeId : CasebookIdsServedBy(database, entry.journalType))
            add(entry, typeId);
}

// Fills a migrated database with a small installation to try the system on: a Swedish, a
// Danish and a Latvian unit, the journal types of general care above, "Child health" and "School
// health" with each unit's access to them, a system administrator "admin" and the clinicians
// "anna" and "mads". Whatever exists already (by name) is left as it is, so a second run adds
// nothing. Runs in a transaction of its own: all of it is stored or nothing.
DemoResult InitDemo(Database& database, const DemoOptions& options);

} // namespace qor
