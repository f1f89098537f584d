/*
 * Sets up the time series tables in two migrations. The first makes templates that own their rows;
 * the second makes tables in which templates share rows, copies the old data with its ids kept,
 * and drops the old tables. Statement order matters: a referenced table is created before those
 * that refer to it, the copies run before the drops, and the drops go from sources to rows to
 * templates. ContinueNumbering then lets PostgreSQL number on after the copied ids.
 */
#include "TimeSerieSchema.h"

#include "Database.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// In this first form a template belongs to one casebook type and a row to one template. The second
// migration reads these tables by their column names, so a change here must still fit its copy
// statements.
const QStringList kFirstTables = {
    QStringLiteral("CREATE TABLE ts_templates (group_id {id}, "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "name VARCHAR(100) NOT NULL)"),
    QStringLiteral("CREATE INDEX ts_templates_by_journal_type ON ts_templates (journal_type_id)"),
    QStringLiteral("CREATE TABLE ts_template_rows (row_id {id}, group_id INTEGER NOT NULL "
                   "REFERENCES ts_templates (group_id), sort_order INTEGER NOT NULL, row_name VARCHAR(50) NOT NULL, "
                   "row_description VARCHAR(200) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX ts_template_rows_by_group ON ts_template_rows (group_id)"),
    // Growth: B (BMI), H (head), L (length) or W (weight).
    QStringLiteral("CREATE TABLE ts_row_sources (source_id {id}, row_id INTEGER NOT NULL "
                   "REFERENCES ts_template_rows (row_id), analysis VARCHAR(100), measurement_item_name VARCHAR(100), "
                   "keyword_term_id INTEGER, growth VARCHAR(1))"),
    QStringLiteral("CREATE INDEX ts_row_sources_by_row ON ts_row_sources (row_id)"),
};

// Each template keeps its id and its casebook type as a binding; each template row becomes a row
// of its own id and that template's member at its place; each source an item of the row, a
// measurement item by its term's name (one of no such term is left out).
const QStringList kSharedRowTables = {
    QStringLiteral("CREATE TABLE ts_groups (group_id {id}, name VARCHAR(100) NOT NULL, "
                   "description TEXT NOT NULL DEFAULT '', active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE ts_rows (row_id {id}, name VARCHAR(50) NOT NULL, "
                   "description TEXT NOT NULL DEFAULT '', row_type INTEGER)"),
    // Exactly one of growth (B, H, L or W), measurement_item, keyword_term_id and analysis.
    QStringLiteral("CREATE TABLE ts_row_items (item_id {id}, row_id INTEGER NOT NULL REFERENCES ts_rows (row_id), "
                   "growth VARCHAR(1), measurement_item INTEGER REFERENCES terms (term_id), "
                   "keyword_term_id INTEGER REFERENCES terms (term_id), analysis VARCHAR(100))"),
    QStringLiteral("CREATE INDEX ts_row_items_by_row ON ts_row_items (row_id)"),
    QStringLiteral("CREATE TABLE ts_group_rows (group_id INTEGER NOT NULL REFERENCES ts_groups (group_id), "
                   "row_id INTEGER NOT NULL REFERENCES ts_rows (row_id), sort_order INTEGER NOT NULL, "
                   "PRIMARY KEY (group_id, row_id))"),
    QStringLiteral("CREATE TABLE ts_journal_type_groups (journal_type_id INTEGER NOT NULL "
                   "REFERENCES journal_types (journal_type_id), group_id INTEGER NOT NULL REFERENCES ts_groups (group_id), "
                   "PRIMARY KEY (journal_type_id, group_id))"),
    QStringLiteral("INSERT INTO ts_groups (group_id, name) SELECT group_id, name FROM ts_templates"),
    QStringLiteral("INSERT INTO ts_journal_type_groups (journal_type_id, group_id) "
                   "SELECT journal_type_id, group_id FROM ts_templates"),
    QStringLiteral("INSERT INTO ts_rows (row_id, name, description) "
                   "SELECT row_id, row_name, row_description FROM ts_template_rows"),
    QStringLiteral("INSERT INTO ts_group_rows (group_id, row_id, sort_order) "
                   "SELECT group_id, row_id, sort_order FROM ts_template_rows"),
    QStringLiteral("INSERT INTO ts_row_items (item_id, row_id, growth, measurement_item, keyword_term_id, analysis) "
                   "SELECT s.source_id, s.row_id, s.growth, (SELECT MIN(t.term_id) FROM terms t "
                   "WHERE t.term_name = s.measurement_item_name), s.keyword_term_id, s.analysis FROM ts_row_sources s "
                   "WHERE s.measurement_item_name IS NULL OR EXISTS "
                   "(SELECT 1 FROM terms t WHERE t.term_name = s.measurement_item_name)"),
    QStringLiteral("DROP TABLE ts_row_sources"),
    QStringLiteral("DROP TABLE ts_template_rows"),
    QStringLiteral("DROP TABLE ts_templates"),
};

// PostgreSQL numbers on from its identity's own counter, which the copied keys did not move.
void ContinueNumbering(Database& database)
{
    // setval and pg_get_serial_sequence exist only in PostgreSQL; on another database the
    // statement would fail.
    if (database.Kind() != DatabaseKind::PostgreSQL)
        return;
    // With false as its last argument, setval makes the given number the next one handed out: a
    // highest id of 7 gives 8, and an empty table gives 0 + 1 = 1. Without this, the first new row
    // could collide with a copied id. The names are put in as text because identifiers cannot be
    // bound. The two link tables have no key of their own to number.
    for (const auto& [table, key] :
         {std::pair{"ts_groups", "group_id"}, std::pair{"ts_rows", "row_id"}, std::pair{"ts_row_items", "item_id"}})
        SqlQuery(database, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                          "COALESCE((SELECT MAX(%2) FROM %1), 0) + 1, false)")
                               .arg(QLatin1String(table), QLatin1String(key)))
            .ExecScalar();
}

} // namespace

// The second version depends on the tables of the first. A template 4 of casebook type 2 becomes
// group 4 with the binding (2, 4), and its row 9 at place 0 becomes row 9 with the membership (4,
// 9, 0). Rows of equal name in two templates stay two rows. A measurement name shared by several
// terms takes the lowest term id.
QList<Migration> TimeSerieMigrations()
{
    return {{QString(kTimeSerieSchemaArea), 1, QStringLiteral("time series templates and row sources"), kFirstTables, {}},
            {QString(kTimeSerieSchemaArea), kTimeSerieSharedRowsVersion,
             QStringLiteral("time series rows shared by templates, row items and casebook-type bindings"), kSharedRowTables,
             ContinueNumbering}};
}

} // namespace qor
