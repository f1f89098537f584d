/*
 * Supplies the database migrations of the casebook notes: first those of the data row engine for
 * the note rows, then one that creates the child tables and catalogues from an ordered list of SQL
 * statements. The order matters, because a table can only reference one that already exists. The
 * statement lists are namespace-level objects filled at program start, so CaseBookMemoMigrations
 * must not be called while another source file's globals are still being initialised.
 */
#include "CaseBookMemoSchema.h"

#include "CaseBookNotes.h"

namespace qor {

namespace {

// Keywords come before key values, which reference them. A keyword row holds its own copy of the
// term's name and has no foreign key to terms, so a stored version reads back as saved even after
// a term is renamed. parent_cbm_key_id has no constraint either; CheckNoteChildren checks it
// before the rows are stored.
const QStringList kNoteChildTables = {
    QStringLiteral("CREATE TABLE casebook_note_keywords (data_row_id INTEGER NOT NULL, version INTEGER NOT NULL, "
                   "cbm_key_id SMALLINT NOT NULL, sort_order INTEGER NOT NULL, term_id INTEGER, "
                   "term_name VARCHAR(200), term_value TEXT, key_text TEXT, parent_cbm_key_id SMALLINT, "
                   "PRIMARY KEY (data_row_id, version, cbm_key_id), "
                   "FOREIGN KEY (data_row_id, version) REFERENCES casebook_note_rows (data_row_id, version))"),
    QStringLiteral("CREATE TABLE casebook_note_key_values (data_row_id INTEGER NOT NULL, version INTEGER NOT NULL, "
                   "cbm_key_id SMALLINT NOT NULL, sort_order INTEGER NOT NULL, term_id INTEGER NOT NULL, "
                   "term_name VARCHAR(200), PRIMARY KEY (data_row_id, version, cbm_key_id, sort_order), "
                   "FOREIGN KEY (data_row_id, version, cbm_key_id) "
                   "REFERENCES casebook_note_keywords (data_row_id, version, cbm_key_id))"),
};

// A template row's term_id may be null, so a row can hold text alone. casebook_keyword_rules has
// at most one row per journal type.
const QStringList kCatalogueTables = {
    QStringLiteral("CREATE TABLE casebook_templates (template_id {id}, "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "template_name VARCHAR(100) NOT NULL)"),
    QStringLiteral("CREATE INDEX casebook_templates_by_journal_type ON casebook_templates (journal_type_id)"),
    QStringLiteral("CREATE TABLE casebook_template_terms (template_id INTEGER NOT NULL "
                   "REFERENCES casebook_templates (template_id), tterm_id INTEGER NOT NULL, parent_tterm_id INTEGER, "
                   "term_id INTEGER REFERENCES terms (term_id), term_value TEXT NOT NULL DEFAULT '', "
                   "term_text TEXT NOT NULL DEFAULT '', PRIMARY KEY (template_id, tterm_id))"),
    QStringLiteral("CREATE TABLE casebook_keywords (term_id INTEGER NOT NULL PRIMARY KEY REFERENCES terms (term_id), "
                   "sort_order INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE casebook_journal_type_keywords (journal_type_id INTEGER NOT NULL "
                   "REFERENCES journal_types (journal_type_id), term_id INTEGER NOT NULL REFERENCES terms (term_id), "
                   "sort_order INTEGER NOT NULL, PRIMARY KEY (journal_type_id, term_id))"),
    QStringLiteral("CREATE TABLE casebook_keyword_rules (journal_type_id INTEGER NOT NULL PRIMARY KEY "
                   "REFERENCES journal_types (journal_type_id), only_predefined BOOLEAN NOT NULL)"),
};

} // namespace

QList<Migration> CaseBookMemoMigrations()
{
    // These have to lead the list, since casebook_note_keywords references casebook_note_rows.
    QList<Migration> migrations = CaseBookNoteEngine().TableMigrations();
    migrations.append({QString(kCaseBookMemoSchemaArea),
                       1,
                       QStringLiteral("keywords and key values of note versions, templates and keyword catalogues"),
                       kNoteChildTables + kCatalogueTables,
                       {}});
    return migrations;
}

} // namespace qor
