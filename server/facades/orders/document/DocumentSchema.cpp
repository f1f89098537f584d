/*
 * Builds the list of database migrations for documents: the engine's own table steps come first,
 * then three steps for attachments, follow-ups, template catalogues, receivers and the pairs of
 * group and template. The SQL of step 1 stands in a constant, that of steps 2 and 3 inline. The
 * order counts, since later tables carry foreign keys to earlier ones and step 3 reads
 * document_types, which step 1 creates. Attachments and receivers belong to one version of a
 * document, while a follow-up belongs to the document as a whole.
 */
#include "DocumentSchema.h"

#include "Documents.h"

namespace qor {

namespace {

// The statements follow their foreign keys: document_groups has to exist before document_types,
// which refers to it. The key of document_attachments includes the version, so attachment 1 can
// stand under version 1 and again under version 2 with other content. document_watch is keyed by
// data_row_id alone, which allows one follow-up per document and leaves it in place when a new
// version is written. {id} and {blob} are marks, not SQL, and have to be replaced before a
// statement runs.
const QStringList kDocumentTables = {
    QStringLiteral("CREATE TABLE document_attachments (data_row_id INTEGER NOT NULL, version INTEGER NOT NULL, "
                   "doc_attachment_id INTEGER NOT NULL, attachment_name VARCHAR(50) NOT NULL DEFAULT '', "
                   "attachment_type VARCHAR(1) NOT NULL CHECK (attachment_type IN ('T', 'I', 'F', 'O', 'E')), "
                   "attachment {blob}, extension VARCHAR(10), attachment_data TEXT, doc_form_id INTEGER, "
                   "sort_order INTEGER NOT NULL, PRIMARY KEY (data_row_id, version, doc_attachment_id), "
                   "FOREIGN KEY (data_row_id, version) REFERENCES document_rows (data_row_id, version))"),
    QStringLiteral("CREATE TABLE document_watch (data_row_id INTEGER NOT NULL PRIMARY KEY "
                   "REFERENCES data_rows (data_row_id), user_data_id INTEGER REFERENCES user_data (user_data_id), "
                   "watch_from BIGINT NOT NULL, done_before BIGINT, comment TEXT)"),
    QStringLiteral("CREATE TABLE document_groups (doc_group_id {id}, "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "name VARCHAR(200) NOT NULL, sort_order INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE TABLE document_headings (term_id INTEGER NOT NULL PRIMARY KEY REFERENCES terms (term_id), "
                   "active BOOLEAN NOT NULL DEFAULT TRUE, sort_order INTEGER NOT NULL DEFAULT 0)"),
    // A template of a reply kind carries its Type ('C', 'P', 'F'); done_before is days after
    // the document's date.
    QStringLiteral("CREATE TABLE document_types (doc_type_id {id}, "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "doc_group_id INTEGER REFERENCES document_groups (doc_group_id), name VARCHAR(200) NOT NULL, "
                   "description TEXT NOT NULL DEFAULT '', doc_name VARCHAR(50) NOT NULL DEFAULT '', "
                   "type VARCHAR(1) NOT NULL DEFAULT '', direction VARCHAR(1) NOT NULL DEFAULT '', "
                   "heading_id INTEGER REFERENCES terms (term_id), doc_form_id INTEGER, "
                   "tb_validated BOOLEAN NOT NULL DEFAULT FALSE, tb_confirmed BOOLEAN NOT NULL DEFAULT FALSE, "
                   "tb_answered BOOLEAN NOT NULL DEFAULT FALSE, tb_addressed BOOLEAN NOT NULL DEFAULT FALSE, "
                   "doc_watch BOOLEAN NOT NULL DEFAULT FALSE, done_before INTEGER, input_type INTEGER NOT NULL DEFAULT 0, "
                   "show_address_dlg BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE INDEX document_types_by_journal_type ON document_types (journal_type_id)"),
};

} // namespace

// Puts the list together anew on each call. The steps of the document area are numbered 1 to 3 in
// the order they are appended, so a further step goes at the end with the next number.
QList<Migration> DocumentMigrations()
{
    // These have to lead the list: attachments and receivers refer to document_rows by data_row_id
    // and version, and follow-ups refer to data_rows.
    QList<Migration> migrations = DocumentEngine().TableMigrations();
    migrations.append({QString(kDocumentSchemaArea),
                       1,
                       QStringLiteral("attachments of document versions, follow-ups, templates and headings"),
                       kDocumentTables,
                       {}});
    // kind 'A' the address row, 'P' the person row; receiver_id the register's id or null.
    migrations.append({QString(kDocumentSchemaArea),
                       2,
                       QStringLiteral("receivers of document versions"),
                       {QStringLiteral("CREATE TABLE document_receivers (data_row_id INTEGER NOT NULL, "
                                       "version INTEGER NOT NULL, kind VARCHAR(1) NOT NULL CHECK (kind IN ('A', 'P')), "
                                       "receiver_id INTEGER, name VARCHAR(200), address1 VARCHAR(200), "
                                       "address2 VARCHAR(200), zip_code VARCHAR(20), city VARCHAR(100), "
                                       "title VARCHAR(100), PRIMARY KEY (data_row_id, version, kind), "
                                       "FOREIGN KEY (data_row_id, version) REFERENCES document_rows (data_row_id, version))")},
                       {}});
    // The templates a group holds. No reference to document_types, which later steps of the
    // templates' area rebuild; deleting a template deletes its pairs.
    migrations.append({QString(kDocumentSchemaArea),
                       3,
                       QStringLiteral("templates of the groups as pairs"),
                       {QStringLiteral("CREATE TABLE document_group_types (doc_group_id INTEGER NOT NULL "
                                       "REFERENCES document_groups (doc_group_id), doc_type_id INTEGER NOT NULL, "
                                       "PRIMARY KEY (doc_group_id, doc_type_id))"),
                        QStringLiteral("CREATE INDEX document_group_types_by_type ON document_group_types (doc_type_id)"),
                        QStringLiteral("INSERT INTO document_group_types (doc_group_id, doc_type_id) "
                                       "SELECT doc_group_id, doc_type_id FROM document_types WHERE doc_group_id IS NOT NULL")},
                       {}});
    return migrations;
}

} // namespace qor
