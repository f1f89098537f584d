/*
 * Builds the radiology tables in two migration steps. The first creates catalogues that each
 * belong to one address, with their items; the second turns those addresses into laboratories and
 * moves the ownership into a link table, so that several laboratories can offer one catalogue. The
 * second step reads the address_id column the first one made, and removes it once the links are
 * copied. PostgreSQL alters the tables in place, while the other branch rebuilds them, and both
 * must end in the same schema.
 */
#include "RadiologySchema.h"

#include "Database.h"
#include "SqlDialect.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The tables of version 1, which are the starting point of version 2: a column added here alone
// would break the column-by-column copy in RebuildOnSqlite. Catalogues come first because the
// items refer to them.
const QStringList kRadiologyTables = {
    QStringLiteral("CREATE TABLE radiology_catalogues (cat_id {id}, "
                   "address_id INTEGER NOT NULL REFERENCES addresses (address_id), name VARCHAR(100) NOT NULL, "
                   "read_only_items BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE INDEX radiology_catalogues_by_address ON radiology_catalogues (address_id)"),
    // price in ten-thousandths; a folder groups items and is no examination.
    QStringLiteral("CREATE TABLE radiology_catalogue_items (item_id {id}, "
                   "cat_id INTEGER NOT NULL REFERENCES radiology_catalogues (cat_id), "
                   "parent_item_id INTEGER REFERENCES radiology_catalogue_items (item_id), "
                   "folder BOOLEAN NOT NULL DEFAULT FALSE, name VARCHAR(100) NOT NULL, "
                   "code VARCHAR(20) NOT NULL DEFAULT '', price BIGINT, info_url TEXT NOT NULL DEFAULT '', "
                   "location VARCHAR(1) NOT NULL DEFAULT 'N' CHECK (location IN ('N', 'L', 'R', 'B')), "
                   "description TEXT NOT NULL DEFAULT '', required_location BOOLEAN NOT NULL DEFAULT FALSE, "
                   "required_creatinin BOOLEAN NOT NULL DEFAULT FALSE, "
                   "required_length_weight BOOLEAN NOT NULL DEFAULT FALSE, max_creatinin_age INTEGER NOT NULL DEFAULT 30)"),
    QStringLiteral("CREATE INDEX radiology_catalogue_items_by_catalogue ON radiology_catalogue_items (cat_id)"),
};

// The second version of the area; the lead renumbers it here alone.
constexpr int kSharedCataloguesVersion = 2;

void Run(Database& database, const QString& statement)
{
    // The {id} mark in the statements stands for a key column whose definition depends on the
    // database kind, so each statement is expanded before it runs.
    SqlQuery(database, ExpandDialect(database.Kind(), statement)).Exec();
}

// The catalogues' table name is a parameter because the rebuild must refer to the new table under
// its temporary name, whereas PostgreSQL refers to the final one. The key over both columns keeps
// a catalogue from being linked twice to one laboratory.
QString LabCataloguesTable(const QString& catalogues)
{
    return QStringLiteral("CREATE TABLE radiology_lab_catalogues ("
                          "address_id INTEGER NOT NULL REFERENCES radiology_labs (address_id), "
                          "cat_id INTEGER NOT NULL REFERENCES %1 (cat_id), PRIMARY KEY (address_id, cat_id))")
        .arg(catalogues);
}

// Reads the old address_id, so it must run after the link table exists and before that column or
// its table is dropped.
const QString kCopyLinks = QStringLiteral("INSERT INTO radiology_lab_catalogues (address_id, cat_id) "
                                          "SELECT address_id, cat_id FROM radiology_catalogues");

// SQLite drops no referenced column: the catalogues and their items are built anew under new
// names referring to each other, filled, the old ones dropped items first, and the new ones
// renamed (which renames the references).
void RebuildOnSqlite(Database& database)
{
    Run(database, QStringLiteral("CREATE TABLE radiology_catalogues_new (cat_id {id}, name VARCHAR(100) NOT NULL, "
                                 "active BOOLEAN NOT NULL DEFAULT TRUE, read_only_items BOOLEAN NOT NULL DEFAULT FALSE, "
                                 "description TEXT NOT NULL DEFAULT '')"));
    Run(database, QStringLiteral("CREATE TABLE radiology_catalogue_items_new (item_id {id}, "
                                 "cat_id INTEGER NOT NULL REFERENCES radiology_catalogues_new (cat_id), "
                                 "parent_item_id INTEGER REFERENCES radiology_catalogue_items_new (item_id), "
                                 "folder BOOLEAN NOT NULL DEFAULT FALSE, name VARCHAR(100) NOT NULL, "
                                 "code VARCHAR(20) NOT NULL DEFAULT '', price BIGINT, info_url TEXT NOT NULL DEFAULT '', "
                                 "location VARCHAR(1) NOT NULL DEFAULT 'N' CHECK (location IN ('N', 'L', 'R', 'B')), "
                                 "description TEXT NOT NULL DEFAULT '', required_location BOOLEAN NOT NULL DEFAULT FALSE, "
                                 "required_creatinin BOOLEAN NOT NULL DEFAULT FALSE, "
                                 "required_length_weight BOOLEAN NOT NULL DEFAULT FALSE, "
                                 "max_creatinin_age INTEGER NOT NULL DEFAULT 30)"));
    Run(database, LabCataloguesTable(QStringLiteral("radiology_catalogues_new")));
    // The ids are copied as they are, since the items and the links refer to them. The description
    // is left out and takes its default, the empty string.
    Run(database, QStringLiteral("INSERT INTO radiology_catalogues_new (cat_id, name, active, read_only_items) "
                                 "SELECT cat_id, name, TRUE, read_only_items FROM radiology_catalogues"));
    // SELECT * pairs the columns by position, so both item tables must list them in the same
    // order. A single statement copies the tree, which lets an item come before its folder: SQLite
    // checks such references when the statement ends.
    Run(database, QStringLiteral("INSERT INTO radiology_catalogue_items_new SELECT * FROM radiology_catalogue_items"));
    // By now the new catalogues are filled, as the links refer to them, and the old table still
    // has its addresses.
    Run(database, kCopyLinks);
    Run(database, QStringLiteral("DROP TABLE radiology_catalogue_items"));
    Run(database, QStringLiteral("DROP TABLE radiology_catalogues"));
    Run(database, QStringLiteral("ALTER TABLE radiology_catalogues_new RENAME TO radiology_catalogues"));
    Run(database, QStringLiteral("ALTER TABLE radiology_catalogue_items_new RENAME TO radiology_catalogue_items"));
    // The first index of this name went with the dropped table. It can be made again only now,
    // because index names are unique in the database.
    Run(database, QStringLiteral("CREATE INDEX radiology_catalogue_items_by_catalogue ON radiology_catalogue_items (cat_id)"));
}

void AlterOnPostgreSql(Database& database)
{
    // The default fills the rows already there, so existing catalogues stay active.
    Run(database, QStringLiteral("ALTER TABLE radiology_catalogues ADD COLUMN active BOOLEAN NOT NULL DEFAULT TRUE"));
    Run(database, QStringLiteral("ALTER TABLE radiology_catalogues ADD COLUMN description TEXT NOT NULL DEFAULT ''"));
    Run(database, LabCataloguesTable(QStringLiteral("radiology_catalogues")));
    Run(database, kCopyLinks);
    // Comes last, since the links were copied from this column; PostgreSQL drops the index on it
    // along with it.
    Run(database, QStringLiteral("ALTER TABLE radiology_catalogues DROP COLUMN address_id"));
}

// Every address a catalogue belonged to becomes an active laboratory offering it.
void ShareCataloguesAmongLabs(Database& database)
{
    Run(database, QStringLiteral("CREATE TABLE radiology_labs (address_id INTEGER NOT NULL PRIMARY KEY "
                                 "REFERENCES addresses (address_id), active BOOLEAN NOT NULL)"));
    // DISTINCT is needed because an address with two catalogues would otherwise be inserted twice
    // and break the primary key. The laboratories must be in place before either branch copies the
    // links that refer to them.
    Run(database, QStringLiteral("INSERT INTO radiology_labs (address_id, active) "
                                 "SELECT DISTINCT address_id, TRUE FROM radiology_catalogues"));
    if (database.Kind() == DatabaseKind::PostgreSQL)
        AlterOnPostgreSql(database);
    else
        RebuildOnSqlite(database);
    // The primary key starts with address_id and so helps little when the laboratories of a given
    // catalogue are sought; this index serves that direction.
    Run(database, QStringLiteral("CREATE INDEX radiology_lab_catalogues_by_catalogue ON radiology_lab_catalogues (cat_id)"));
}

} // namespace

QList<Migration> RadiologyMigrations()
{
    // Version 1 is a plain list of statements. Version 2 has an empty list and a function instead,
    // because its statements depend on the database kind.
    return {{QString(kRadiologySchemaArea), 1, QStringLiteral("radiology examination catalogues"), kRadiologyTables, {}},
            {QString(kRadiologySchemaArea),
             kSharedCataloguesVersion,
             QStringLiteral("radiology catalogues shared by the radiology laboratories"),
             {},
             ShareCataloguesAmongLabs}};
}

} // namespace qor
