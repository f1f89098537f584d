/*
 * Creates the tables for recordings, templates and template terms in a single migration step. The
 * names in braces stand for column types that differ between the databases.
 */
#include "DictationSchema.h"

namespace qor {

QList<Migration> DictationMigrations()
{
    // The statements run in this order because the terms refer to the templates. A recording's
    // data_row_id may be null, since SaveDictationAudio stores the recording before the dictation
    // has its row. parent_tterm_id has no foreign key, as the 0 of a top term matches no row.
    return {{QString(kDictationSchemaArea),
             1,
             QStringLiteral("recordings of dictations, templates and their terms"),
             {QStringLiteral("CREATE TABLE dictate_recordings (recording_id {id}, "
                             "data_row_id INTEGER REFERENCES data_rows (data_row_id), audio {blob} NOT NULL, "
                             "audio_size BIGINT NOT NULL, created BIGINT NOT NULL, created_by INTEGER NOT NULL)"),
              QStringLiteral("CREATE INDEX dictate_recordings_by_row ON dictate_recordings (data_row_id)"),
              QStringLiteral("CREATE TABLE dictate_templates (template_id {id}, "
                             "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                             "name VARCHAR(100) NOT NULL, sort_order INTEGER NOT NULL DEFAULT 0)"),
              // parent_tterm_id 0 at the top of the template's tree.
              QStringLiteral("CREATE TABLE dictate_template_terms (tterm_id {id}, "
                             "template_id INTEGER NOT NULL REFERENCES dictate_templates (template_id), "
                             "parent_tterm_id INTEGER NOT NULL DEFAULT 0, "
                             "term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL DEFAULT 0)")},
             {}}};
}

} // namespace qor
