/*
 * Creates the tables of the health issue registers, issue types, schools and school years, and
 * brings them to their present shape in three versions. The first version creates the tables, the
 * second loosens the registers for the console and gives issues a description, and the third moves
 * the link between register and casebook type into a table of pairs. The second needs code instead
 * of a list of statements, because SQLite and PostgreSQL reach the same shape by different ways.
 * Statements may hold dialect marks such as {id}, which are expanded for the database in use.
 */
#include "HealthIssueSchema.h"

#include "Database.h"
#include "HealthIssueEngines.h"
#include "SqlDialect.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// A table comes after those it references, so registers stand before issues, and schools and years
// before the classes. This is the shape of version 1 only: later versions alter it, and the SQLite
// rebuild copies the registers by column position, so a changed column order here would break that
// copy.
const QStringList kHealthIssueTables = {
    QStringLiteral("CREATE TABLE health_issue_registers (health_issues_list_id {id}, "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "sort_order INTEGER NOT NULL, name VARCHAR(50) NOT NULL, active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE INDEX health_issue_registers_by_type ON health_issue_registers (journal_type_id, sort_order)"),
    QStringLiteral("CREATE TABLE health_issue_items (health_issues_item_id {id}, health_issues_list_id INTEGER NOT NULL "
                   "REFERENCES health_issue_registers (health_issues_list_id), sort_order INTEGER NOT NULL, "
                   "name VARCHAR(50) NOT NULL, active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE INDEX health_issue_items_by_register ON health_issue_items (health_issues_list_id, sort_order)"),
    QStringLiteral("CREATE TABLE health_issue_types (term_id INTEGER NOT NULL PRIMARY KEY REFERENCES terms (term_id), "
                   "sort_order INTEGER NOT NULL, active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE TABLE health_schools (school_id {id}, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "name VARCHAR(50) NOT NULL, active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE TABLE health_school_years (school_year_id {id}, name VARCHAR(50) NOT NULL, "
                   "start_date BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE health_school_classes (class_id INTEGER NOT NULL PRIMARY KEY "
                   "REFERENCES school_classes (class_id), "
                   "school_id INTEGER NOT NULL REFERENCES health_schools (school_id), "
                   "school_year_id INTEGER NOT NULL REFERENCES health_school_years (school_year_id))"),
};

// The console's version of the area; the lead renumbers it here alone.
constexpr int kConsoleRegistersVersion = 2;
// The casebook types a register is offered to, as pairs; the lead renumbers it here alone.
constexpr int kRegisterPairsVersion = 3;

// Each register's casebook type becomes its first pair.
const QStringList kRegisterPairs = {
    QStringLiteral("CREATE TABLE health_issue_register_journal_types (health_issues_list_id INTEGER NOT NULL "
                   "REFERENCES health_issue_registers (health_issues_list_id), journal_type_id INTEGER NOT NULL "
                   "REFERENCES journal_types (journal_type_id), PRIMARY KEY (health_issues_list_id, journal_type_id))"),
    QStringLiteral("CREATE INDEX health_issue_register_journal_types_by_type ON health_issue_register_journal_types "
                   "(journal_type_id)"),
    QStringLiteral("INSERT INTO health_issue_register_journal_types (health_issues_list_id, journal_type_id) "
                   "SELECT health_issues_list_id, journal_type_id FROM health_issue_registers "
                   "WHERE journal_type_id IS NOT NULL"),
};

// Expands the dialect marks before executing, so the same text with {id} can be used for each kind
// of database.
void Run(Database& database, const QString& statement)
{
    SqlQuery(database, ExpandDialect(database.Kind(), statement)).Exec();
}

// SQLite changes no column in place, and a table that another references cannot be dropped while
// it holds rows: both tables are built anew under new names referring to each other, filled, the
// old ones dropped issues first, and the new ones renamed (which renames the references).
void RebuildOnSqlite(Database& database)
{
    // The columns stand in the same order as in version 1, which the copy by position below relies
    // on. Only the rules differ: the casebook type may be null and the sort order defaults to 0.
    Run(database, QStringLiteral("CREATE TABLE health_issue_registers_new (health_issues_list_id {id}, "
                                 "journal_type_id INTEGER REFERENCES journal_types (journal_type_id), "
                                 "sort_order INTEGER NOT NULL DEFAULT 0, name VARCHAR(50) NOT NULL, active BOOLEAN NOT NULL)"));
    Run(database, QStringLiteral("CREATE TABLE health_issue_items_new (health_issues_item_id {id}, health_issues_list_id "
                                 "INTEGER NOT NULL REFERENCES health_issue_registers_new (health_issues_list_id), "
                                 "sort_order INTEGER NOT NULL DEFAULT 0, name VARCHAR(50) NOT NULL, active BOOLEAN NOT NULL, "
                                 "description TEXT NOT NULL DEFAULT '')"));
    // Both tables have the same five columns in the same order, so no list is needed. The IDs are
    // copied as they are, which keeps the issues' references to their registers valid.
    Run(database, QStringLiteral("INSERT INTO health_issue_registers_new SELECT * FROM health_issue_registers"));
    // The new table has one column more, so the columns are named, and each copied issue gets the
    // default empty description. Item IDs are kept, as patients' health issues refer to them.
    Run(database, QStringLiteral("INSERT INTO health_issue_items_new (health_issues_item_id, health_issues_list_id, "
                                 "sort_order, name, active) SELECT health_issues_item_id, health_issues_list_id, "
                                 "sort_order, name, active FROM health_issue_items"));
    Run(database, QStringLiteral("DROP TABLE health_issue_items"));
    Run(database, QStringLiteral("DROP TABLE health_issue_registers"));
    Run(database, QStringLiteral("ALTER TABLE health_issue_registers_new RENAME TO health_issue_registers"));
    Run(database, QStringLiteral("ALTER TABLE health_issue_items_new RENAME TO health_issue_items"));
    // Dropping the old tables dropped their indexes as well, so both are created again, and their
    // names are free only now.
    Run(database, QStringLiteral("CREATE INDEX health_issue_registers_by_type ON health_issue_registers (journal_type_id, "
                                 "sort_order)"));
    Run(database, QStringLiteral("CREATE INDEX health_issue_items_by_register ON health_issue_items (health_issues_list_id, "
                                 "sort_order)"));
}

// The console keeps registers of no casebook type, and a description of each issue; a row it
// adds is placed last after its insert.
void KeepRegistersInTheConsole(Database& database)
{
    // Every kind other than PostgreSQL takes the rebuild. It runs before version 3 creates the
    // pairs, which refer to the registers too, so at this point the issues are the only table of
    // this area that does.
    if (database.Kind() != DatabaseKind::PostgreSQL) {
        RebuildOnSqlite(database);
        return;
    }
    // PostgreSQL alters columns in place, so rows, keys and indexes stay. The default on the new
    // description fills the issues already stored, without which NOT NULL would be refused on a
    // table with rows. The result must match the tables of the SQLite rebuild.
    for (const char* statement : {"ALTER TABLE health_issue_registers ALTER COLUMN journal_type_id DROP NOT NULL",
                                  "ALTER TABLE health_issue_registers ALTER COLUMN sort_order SET DEFAULT 0",
                                  "ALTER TABLE health_issue_items ALTER COLUMN sort_order SET DEFAULT 0",
                                  "ALTER TABLE health_issue_items ADD COLUMN description TEXT NOT NULL DEFAULT ''"})
        Run(database, QLatin1String(statement));
}

} // namespace

// Lists the area's migrations in the order of their versions, with the discontinuations' own table
// after the first. Version 3 has to follow version 2: it copies the casebook type of each register
// into a pair and skips those without one, which can exist only since version 2 dropped the NOT
// NULL. A register with type 5 gets one pair, a register with null gets none.
QList<Migration> HealthIssueMigrations()
{
    return QList<Migration>{{QStringLiteral("healthissue"),
                             1,
                             QStringLiteral("health-issue registers, issue types, schools and school years"),
                             kHealthIssueTables,
                             {}}} +
           HealthIssueDiscontinuationEngine().TableMigrations() +
           QList<Migration>{{QStringLiteral("healthissue"),
                             kConsoleRegistersVersion,
                             QStringLiteral("health-issue registers of no casebook type, issues with a description"),
                             {},
                             KeepRegistersInTheConsole},
                            {QStringLiteral("healthissue"),
                             kRegisterPairsVersion,
                             QStringLiteral("health-issue registers offered to casebook types by pairs"),
                             kRegisterPairs,
                             {}}};
}

} // namespace qor
