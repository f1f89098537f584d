/*
 * Creates the tables through which users get access to journal types: a level has its users on one
 * side and its journal types, each with an access type, on the other. The levels come first
 * because both link tables refer to them; users and journal_types must exist already. The primary
 * keys let a level hold one access type per journal type.
 */
#include "AdminAccessLevelStore.h"

#include "Migrations.h"

namespace qor {

namespace {

// Migrations are numbered within their area, so number 1 here does not clash with number 1 of the
// address area.
inline constexpr auto kAdminAccessLevelSchemaArea = QLatin1StringView("adminaccesslevel");

// access_type: 1 read, 2 delegated write, 3 write.
const QStringList kAccessLevelTables = {
    QStringLiteral("CREATE TABLE access_levels (access_level_id {id}, name VARCHAR(50) NOT NULL)"),
    QStringLiteral("CREATE TABLE access_level_users ("
                   "access_level_id INTEGER NOT NULL REFERENCES access_levels (access_level_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), PRIMARY KEY (access_level_id, user_id))"),
    QStringLiteral("CREATE TABLE access_level_journal_types ("
                   "access_level_id INTEGER NOT NULL REFERENCES access_levels (access_level_id), "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "access_type SMALLINT NOT NULL CHECK (access_type BETWEEN 1 AND 3), "
                   "PRIMARY KEY (access_level_id, journal_type_id))"),
};

} // namespace

QList<Migration> AdminAccessLevelMigrations()
{
    return {{QString(kAdminAccessLevelSchemaArea), 1,
             QStringLiteral("access levels, their users and casebook types"), kAccessLevelTables, {}}};
}

} // namespace qor
