/*
 * Holds the database schema of the terms as two numbered migrations, the first creating the tables
 * and the second adding a column to one of them.
 */
#include "TermSchema.h"

namespace qor {

namespace {

// The terms table comes first because the others refer to it. The primary keys stop a term from
// appearing twice under the same owner. List and group ids refer to no table, so a list or group
// exists only through its members.
const QStringList kTermTables = {
    QStringLiteral("CREATE TABLE terms (term_id {id}, term_name VARCHAR(200) NOT NULL, "
                   "description TEXT NOT NULL DEFAULT '', reg_exp TEXT NOT NULL DEFAULT '', "
                   "unit VARCHAR(40) NOT NULL DEFAULT '', input_type VARCHAR(40) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE term_values (term_id INTEGER NOT NULL REFERENCES terms (term_id), "
                   "value_term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL, "
                   "PRIMARY KEY (term_id, value_term_id))"),
    QStringLiteral("CREATE TABLE term_list_entries (list_id INTEGER NOT NULL, "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL, "
                   "PRIMARY KEY (list_id, term_id))"),
    QStringLiteral("CREATE TABLE term_group_members (group_id INTEGER NOT NULL, "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL, "
                   "PRIMARY KEY (group_id, term_id))"),
};

} // namespace

// Terms stored before step 2 become active through the column's default.
QList<Migration> TermMigrations()
{
    return {{QString(kTermSchemaArea), 1, QStringLiteral("terms, term values, lists and groups"), kTermTables, {}},
            {QString(kTermSchemaArea),
             2,
             QStringLiteral("active mark of the terms"),
             {QStringLiteral("ALTER TABLE terms ADD COLUMN active BOOLEAN NOT NULL DEFAULT TRUE")},
             {}}};
}

} // namespace qor
