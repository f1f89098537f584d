/*
 * Builds two migrations of the lab catalogue tables. The first rebuilds them through a list of SQL
 * statements: create the new tables, copy and renumber the rows, drop the old tables, rename the
 * new ones and add indexes; a code step then moves the PostgreSQL id sequences past the copied
 * ids. The second has no statements, only a code step that widens two name columns on PostgreSQL.
 * Both take their area and version from the caller, and the rebuild has to come before the
 * widening.
 */
#include "LabCatalogMigration.h"

#include "Database.h"
#include "LabFacade.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Every table is built anew under a "_new" name, filled from the old one, and renamed once the
// old ones are gone: so both databases take the same steps, and the references follow.
const QStringList kNewTables = {
    QStringLiteral("CREATE TABLE lab_laboratories_new (address_id INTEGER PRIMARY KEY REFERENCES addresses (address_id), "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE lab_unit_laboratories_new (unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "address_id INTEGER NOT NULL REFERENCES lab_laboratories_new (address_id), "
                   "PRIMARY KEY (unit_id, address_id))"),
    QStringLiteral("CREATE TABLE lab_catalogs_new (cat_id {id}, name VARCHAR(50) NOT NULL, description TEXT, "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE lab_catalog_laboratories_new (address_id INTEGER NOT NULL "
                   "REFERENCES lab_laboratories_new (address_id), cat_id INTEGER NOT NULL "
                   "REFERENCES lab_catalogs_new (cat_id), PRIMARY KEY (address_id, cat_id))"),
    QStringLiteral("CREATE TABLE lab_specimens_new (cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), "
                   "name VARCHAR(50) NOT NULL, code VARCHAR(25), PRIMARY KEY (cat_id, name))"),
    QStringLiteral("CREATE TABLE lab_catalog_locations_new (cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), "
                   "name VARCHAR(50) NOT NULL, code VARCHAR(25), PRIMARY KEY (cat_id, name))"),
    // sort_no: the order the lab module lists the analyses in; cost in ten-thousandths;
    // specimen '' for none.
    QStringLiteral("CREATE TABLE lab_analyses_new (cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), "
                   "analysis VARCHAR(50) NOT NULL, sort_no INTEGER NOT NULL DEFAULT 0, "
                   "specimen VARCHAR(50) NOT NULL DEFAULT '', unit VARCHAR(25), cost BIGINT, external_code VARCHAR(25), "
                   "info_url VARCHAR(255), description TEXT, result_only BOOLEAN NOT NULL DEFAULT FALSE, "
                   "PRIMARY KEY (cat_id, analysis))"),
    QStringLiteral("CREATE TABLE lab_locations_new (cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), "
                   "analysis VARCHAR(50) NOT NULL, location VARCHAR(50) NOT NULL, "
                   "PRIMARY KEY (cat_id, analysis, location))"),
    QStringLiteral("CREATE TABLE lab_categories_new (cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), "
                   "analysis VARCHAR(50) NOT NULL, term_id INTEGER NOT NULL, term_name VARCHAR(50) NOT NULL, "
                   "PRIMARY KEY (cat_id, analysis, term_id))"),
    QStringLiteral("CREATE TABLE lab_groups_new (group_id {id}, cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), "
                   "name VARCHAR(50) NOT NULL, description TEXT, active BOOLEAN NOT NULL DEFAULT TRUE, "
                   "order_group BOOLEAN NOT NULL DEFAULT TRUE, result_group BOOLEAN NOT NULL DEFAULT TRUE, "
                   "sort_order INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE TABLE lab_group_members_new (group_id INTEGER NOT NULL REFERENCES lab_groups_new (group_id), "
                   "cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), analysis VARCHAR(50) NOT NULL, "
                   "sort_no INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (group_id, analysis))"),
    // items: the choices of kind C, one per line.
    QStringLiteral("CREATE TABLE lab_addinfo_types_new (info_type_id {id}, "
                   "cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), name VARCHAR(50) NOT NULL, "
                   "code VARCHAR(25), info_type VARCHAR(1) NOT NULL CHECK (info_type IN ('A', 'K', 'V', 'B', 'C', 'D')), "
                   "limit_low VARCHAR(25), limit_high VARCHAR(25), limit_unit VARCHAR(25), items TEXT)"),
    QStringLiteral("CREATE TABLE lab_addinfo_analyses_new (cat_id INTEGER NOT NULL REFERENCES lab_catalogs_new (cat_id), "
                   "analysis VARCHAR(50) NOT NULL, info_type_id INTEGER NOT NULL "
                   "REFERENCES lab_addinfo_types_new (info_type_id), PRIMARY KEY (cat_id, analysis, info_type_id))"),
};

// A laboratory of no unit was one of every unit; an analysis name kept twice in a catalogue
// keeps its first row; groups and information types are numbered anew across catalogues.
const QStringList kCopies = {
    QStringLiteral("INSERT INTO lab_laboratories_new (address_id, active) SELECT address_id, TRUE FROM lab_laboratories"),
    QStringLiteral("INSERT INTO lab_unit_laboratories_new (unit_id, address_id) "
                   "SELECT unit_id, address_id FROM lab_laboratories WHERE unit_id IS NOT NULL "
                   "UNION SELECT u.unit_id, l.address_id FROM lab_laboratories l CROSS JOIN units u WHERE l.unit_id IS NULL"),
    QStringLiteral("INSERT INTO lab_catalogs_new (cat_id, name, active) SELECT cat_id, name, TRUE FROM lab_catalogs"),
    QStringLiteral("INSERT INTO lab_catalog_laboratories_new (address_id, cat_id) SELECT address_id, cat_id FROM lab_catalogs"),
    QStringLiteral("INSERT INTO lab_specimens_new (cat_id, name, code) SELECT cat_id, specimen, MAX(specimen_code) "
                   "FROM lab_analyses WHERE specimen <> '' GROUP BY cat_id, specimen"),
    QStringLiteral("INSERT INTO lab_catalog_locations_new (cat_id, name, code) SELECT cat_id, location, MAX(code) "
                   "FROM lab_locations GROUP BY cat_id, location"),
    QStringLiteral("INSERT INTO lab_analyses_new (cat_id, analysis, sort_no, specimen, unit, cost, external_code, info_url, "
                   "description, result_only) SELECT cat_id, analysis, sort_no, specimen, unit, "
                   "CAST(ROUND(cost * 10000) AS BIGINT), external_code, info_url, description, result_only "
                   "FROM lab_analyses a WHERE sort_no = (SELECT MIN(b.sort_no) FROM lab_analyses b "
                   "WHERE b.cat_id = a.cat_id AND b.analysis = a.analysis)"),
    QStringLiteral("INSERT INTO lab_locations_new (cat_id, analysis, location) SELECT cat_id, analysis, location "
                   "FROM lab_locations"),
    QStringLiteral("INSERT INTO lab_categories_new SELECT cat_id, analysis, term_id, term_name FROM lab_categories"),
    QStringLiteral("CREATE TABLE lab_group_ids (cat_id INTEGER NOT NULL, old_id INTEGER NOT NULL, new_id INTEGER NOT NULL, "
                   "sort_order INTEGER NOT NULL)"),
    QStringLiteral("INSERT INTO lab_group_ids (cat_id, old_id, new_id, sort_order) SELECT cat_id, group_id, "
                   "ROW_NUMBER() OVER (ORDER BY cat_id, group_id), "
                   "ROW_NUMBER() OVER (PARTITION BY cat_id ORDER BY name, group_id) FROM lab_groups"),
    QStringLiteral("INSERT INTO lab_groups_new (group_id, cat_id, name, description, active, order_group, result_group, "
                   "sort_order) SELECT i.new_id, g.cat_id, g.name, g.description, g.active, g.order_group, g.result_group, "
                   "i.sort_order FROM lab_groups g JOIN lab_group_ids i ON i.cat_id = g.cat_id AND i.old_id = g.group_id"),
    QStringLiteral(
        "INSERT INTO lab_group_members_new (group_id, cat_id, analysis, sort_no) "
        "SELECT i.new_id, m.cat_id, m.analysis, MIN(m.sort_no) FROM lab_group_members m "
        "JOIN lab_group_ids i ON i.cat_id = m.cat_id AND i.old_id = m.group_id GROUP BY i.new_id, m.cat_id, m.analysis"),
    QStringLiteral("CREATE TABLE lab_addinfo_ids (cat_id INTEGER NOT NULL, old_id INTEGER NOT NULL, new_id INTEGER NOT NULL)"),
    QStringLiteral("INSERT INTO lab_addinfo_ids (cat_id, old_id, new_id) SELECT cat_id, info_type_id, "
                   "ROW_NUMBER() OVER (ORDER BY cat_id, info_type_id) FROM lab_addinfo_types"),
    QStringLiteral("INSERT INTO lab_addinfo_types_new (info_type_id, cat_id, name, code, info_type, limit_low, limit_high, "
                   "limit_unit, items) SELECT i.new_id, t.cat_id, t.name, t.code, t.info_type, t.limit_low, t.limit_high, "
                   "t.limit_unit, t.items FROM lab_addinfo_types t "
                   "JOIN lab_addinfo_ids i ON i.cat_id = t.cat_id AND i.old_id = t.info_type_id"),
    QStringLiteral("INSERT INTO lab_addinfo_analyses_new (cat_id, analysis, info_type_id) SELECT a.cat_id, a.analysis, "
                   "i.new_id FROM lab_addinfo_analyses a JOIN lab_addinfo_ids i ON i.cat_id = a.cat_id "
                   "AND i.old_id = a.info_type_id"),
    QStringLiteral("DROP TABLE lab_group_ids"),
    QStringLiteral("DROP TABLE lab_addinfo_ids"),
};

// The old tables, those that refer first.
const char* const kOldTables[] = {"lab_addinfo_analyses", "lab_addinfo_types", "lab_group_members",
                                  "lab_groups",           "lab_categories",    "lab_locations",
                                  "lab_analyses",         "lab_catalogs",      "lab_laboratories"};

// Final names of the tables created with the "_new" suffix; each needs an entry here, or it would
// keep the suffix. Four have no predecessor among the old tables: the links from units and from
// catalogues to laboratories, and the specimens and locations of a catalogue.
const char* const kRenamedTables[] = {
    "lab_laboratories",      "lab_unit_laboratories", "lab_catalogs",        "lab_catalog_laboratories", "lab_specimens",
    "lab_catalog_locations", "lab_analyses",          "lab_locations",       "lab_categories",           "lab_groups",
    "lab_group_members",     "lab_addinfo_types",     "lab_addinfo_analyses"};

// Puts the rebuild in its only workable order. The copies read the old tables and write the new
// ones, so they stand between creating and dropping; the renames need the old names to be free,
// and the indexes are made on the final names.
QStringList Statements()
{
    // Within the copies, parents go before the rows that refer to them. Group and information type
    // ids were unique only within a catalogue, so helper tables map each (catalogue, old id) to a
    // new id, and members and links are joined through them. With groups 1 "Urine" and 2 "Blood"
    // in catalogue 1 and group 1 "Iron" in catalogue 2, the new ids are 1, 2, 3 and the sort
    // orders, by name within each catalogue, 2, 1, 1. Costs become whole numbers: 12.5 is stored
    // as 125000.
    QStringList statements = kNewTables + kCopies;
    // Runs after the last copy, since this removes the only source of the data. The list's order
    // matters as well: a table that others still refer to cannot simply be dropped on PostgreSQL,
    // so the referring tables go first.
    for (const char* table : kOldTables)
        statements << QStringLiteral("DROP TABLE %1").arg(QLatin1StringView(table));
    // The single argument replaces both places of %1, so lab_groups gives a rename from
    // lab_groups_new to lab_groups.
    for (const char* table : kRenamedTables)
        statements << QStringLiteral("ALTER TABLE %1_new RENAME TO %1").arg(QLatin1StringView(table));
    // The key of the catalogue-laboratory link begins with address_id, and groups and information
    // types are keyed by their own id alone; none of these keys helps a search by catalogue, which
    // these indexes serve.
    statements << QStringLiteral("CREATE INDEX lab_catalog_laboratories_by_catalog ON lab_catalog_laboratories (cat_id)")
               << QStringLiteral("CREATE INDEX lab_groups_by_catalog ON lab_groups (cat_id)")
               << QStringLiteral("CREATE INDEX lab_addinfo_types_by_catalog ON lab_addinfo_types (cat_id)");
    return statements;
}

// The identities of the rebuilt tables continue after the ids they were given.
void ContinueIds(Database& database)
{
    // On PostgreSQL, rows inserted with explicit ids do not advance the column's sequence, so
    // without this step the next generated id could be one that a copied row already has.
    if (database.Kind() != DatabaseKind::PostgreSQL)
        return;
    // These are the three tables whose id is generated. The sequence is looked up by table and
    // column because a renamed table's sequence keeps its own name. The final false makes the next
    // id exactly the value set: with a highest id of 7 it is 8, and in an empty table COALESCE
    // gives 0 and the next id is 1. The query uses the final table names, so it must run after the
    // renames.
    for (const auto& [table, key] : {std::pair{"lab_catalogs", "cat_id"}, std::pair{"lab_groups", "group_id"},
                                     std::pair{"lab_addinfo_types", "info_type_id"}})
        SqlQuery(database, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), COALESCE(MAX(%2), 0) + 1, "
                                          "false) FROM %1")
                               .arg(QLatin1StringView(table), QLatin1StringView(key)))
            .Exec();
}

// SQLite keeps any length already.
void WidenInfoTypeNames(Database& database)
{
    // The return is needed, not just a shortcut: SQLite has no statement that changes a column's
    // type. On PostgreSQL the rebuilt name column is VARCHAR(50), and a longer name would be
    // refused.
    if (database.Kind() != DatabaseKind::PostgreSQL)
        return;
    // The order lines' table names its columns after their fields.
    for (const auto& [table, column] : {std::pair{"lab_addinfo_types", "name"}, std::pair{"lab_order_addinfo", "c_name"}})
        SqlQuery(database, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3)")
                               .arg(QLatin1StringView(table), QLatin1StringView(column))
                               .arg(LabFacade::kInfoTypeNameSize))
            .Exec();
}

} // namespace

// Expects the old lab tables with their rows, and the units and addresses that the new tables
// refer to. Catalogues keep their ids, while groups and information types get new ones, so an old
// group or type id means nothing afterwards without its mapping, which is dropped at the end of
// the copies.
Migration SharedLabCatalogsMigration(const QString& area, int version)
{
    return {area, version, QStringLiteral("catalogues shared by laboratories, with specimens and locations of their own"),
            Statements(), ContinueIds};
}

// Must have a place after the shared catalogues migration, which creates the information type name
// at 50 characters; the order lines' table must exist by then too. On SQLite it changes nothing.
Migration LongInfoTypeNamesMigration(const QString& area, int version)
{
    // The empty list means no SQL common to both databases; all the work is in the code step,
    // which takes the width from LabFacade::kInfoTypeNameSize.
    return {
        area, version, QStringLiteral("names of additional information types of up to 100 characters"), {}, WidenInfoTypeNames};
}

} // namespace qor
