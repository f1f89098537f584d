/*
 * Adapts the diagnosis tables to the console in two migrations: the first lets a register stand
 * without a journal type, the second gives links a name. PostgreSQL alters the column in place,
 * while SQLite has its four tables rebuilt. The order of the two matters, because the rebuild
 * creates the link table without link_name and copies whole rows. The demo data fills that column
 * and so needs both.
 */
#include "AdminDiaListOperations.h"

#include "AdminDiaListLinks.h"

#include "Database.h"
#include "SqlDialect.h"
#include "SqlQuery.h"

namespace qor {

namespace {

void Run(Database& database, const QString& statement)
{
    SqlQuery(database, ExpandDialect(database.Kind(), statement)).Exec();
}

// SQLite changes no column in place, and a table that others reference cannot be dropped while
// they hold rows: the four tables are built anew referring to each other's new names, filled,
// the old ones dropped children first, and the new ones renamed (which renames the references).
void RebuildOnSqlite(Database& database)
{
    // The loops below rely on this order, parents before children: copying and renaming go
    // forwards, dropping goes backwards. A further table has to stand after those it refers to.
    const QStringList tables = {QStringLiteral("diagnose_lists"), QStringLiteral("diagnose_folders"),
                                QStringLiteral("diagnose_items"), QStringLiteral("diagnose_item_links")};
    // The missing NOT NULL on journal_type_id is the one aim of the rebuild; the other tables
    // follow because they refer to this one, directly or through another.
    Run(database, QStringLiteral("CREATE TABLE diagnose_lists_new (dia_list_id {id}, journal_type_id INTEGER "
                                 "REFERENCES journal_types (journal_type_id), name VARCHAR(500) NOT NULL, "
                                 "active BOOLEAN NOT NULL)"));
    Run(database, QStringLiteral("CREATE TABLE diagnose_folders_new (dia_folder_id {id}, dia_list_id INTEGER NOT NULL "
                                 "REFERENCES diagnose_lists_new (dia_list_id), parent_folder_id INTEGER "
                                 "REFERENCES diagnose_folders_new (dia_folder_id), code VARCHAR(10) NOT NULL, "
                                 "name VARCHAR(500) NOT NULL, description TEXT)"));
    Run(database, QStringLiteral("CREATE TABLE diagnose_items_new (dia_item_id {id}, dia_list_id INTEGER NOT NULL "
                                 "REFERENCES diagnose_lists_new (dia_list_id), dia_folder_id INTEGER NOT NULL "
                                 "REFERENCES diagnose_folders_new (dia_folder_id), code VARCHAR(10) NOT NULL, "
                                 "name VARCHAR(500) NOT NULL, sex VARCHAR(1) NOT NULL DEFAULT '', description TEXT, "
                                 "force_link VARCHAR(1) NOT NULL DEFAULT '')"));
    // The check gives each link exactly one target. With both columns null, or both set, the two
    // tests are equal and the row is refused.
    Run(database, QStringLiteral("CREATE TABLE diagnose_item_links_new (dia_item_id INTEGER NOT NULL "
                                 "REFERENCES diagnose_items_new (dia_item_id), link_dia_item_id INTEGER "
                                 "REFERENCES diagnose_items_new (dia_item_id), link_dia_folder_id INTEGER "
                                 "REFERENCES diagnose_folders_new (dia_folder_id), "
                                 "CHECK ((link_dia_item_id IS NULL) <> (link_dia_folder_id IS NULL)))"));
    // SELECT * copies by position, so each new table has to keep the column order of the old one.
    // A sub-folder may be copied before its parent, as references are checked at the statement's
    // end.
    for (const QString& table : tables)
        Run(database, QStringLiteral("INSERT INTO %1_new SELECT * FROM %1").arg(table));
    for (auto table = tables.crbegin(); table != tables.crend(); ++table)
        Run(database, QStringLiteral("DROP TABLE %1").arg(*table));
    for (const QString& table : tables)
        Run(database, QStringLiteral("ALTER TABLE %1_new RENAME TO %1").arg(table));
    // The indexes went with the dropped tables, which also freed their names.
    Run(database, QStringLiteral("CREATE INDEX diagnose_folders_by_parent ON diagnose_folders (dia_list_id, parent_folder_id)"));
    Run(database, QStringLiteral("CREATE INDEX diagnose_items_by_folder ON diagnose_items (dia_folder_id)"));
    Run(database, QStringLiteral("CREATE INDEX diagnose_items_by_list ON diagnose_items (dia_list_id)"));
    Run(database, QStringLiteral("CREATE INDEX diagnose_item_links_by_item ON diagnose_item_links (dia_item_id)"));
}

void AllowListsWithoutJournalType(Database& database)
{
    if (database.Kind() == DatabaseKind::PostgreSQL)
        Run(database, QStringLiteral("ALTER TABLE diagnose_lists ALTER COLUMN journal_type_id DROP NOT NULL"));
    else
        RebuildOnSqlite(database);
}

// The version of the link names' migration.
constexpr int kLinkNameVersion = 2;

} // namespace

void AddAdminDiaListDemoData(Database& database)
{
    // The condition on existing names covers the whole table: a single named link in any register
    // stops the update. Only diagnoses lying directly in a folder "R" count as targets, not those
    // of its sub-folders.
    Run(database,
        QStringLiteral("UPDATE diagnose_item_links SET link_name = 'Symptom' WHERE link_dia_item_id IN (SELECT i.dia_item_id "
                       "FROM diagnose_items i JOIN diagnose_folders f ON f.dia_folder_id = i.dia_folder_id WHERE f.code = 'R') "
                       "AND NOT EXISTS (SELECT 1 FROM diagnose_item_links WHERE link_name IS NOT NULL)"));
}

QList<Migration> AdminDiaListMigrations()
{
    // The first step is a function because its way depends on the database; the second is one
    // statement for both.
    return {{QStringLiteral("admin_dialist"),
             1,
             QStringLiteral("diagnosis registers without a journal type"),
             {},
             AllowListsWithoutJournalType},
            {QStringLiteral("admin_dialist"),
             kLinkNameVersion,
             QStringLiteral("the names of diagnosis links"),
             {QStringLiteral("ALTER TABLE diagnose_item_links ADD COLUMN link_name VARCHAR(%1)")
                  .arg(AdminDiaListLinks::kLinkNameSize)}}};
}

} // namespace qor
