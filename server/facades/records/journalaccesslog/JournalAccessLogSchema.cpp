/*
 * Creates the tables for exported and imported casebooks, each with an index on patient and
 * journal type, the pair that the casebook log queries filter by.
 */
#include "JournalAccessLogSchema.h"

namespace qor {

QList<Migration> JournalAccessLogMigrations()
{
    // The users and units tables must exist first, as both logs reference them; patient and
    // journal type are plain integers without a foreign key. Times are BIGINT values as
    // WallClockMs gives them. The {id} mark is no SQL and has to be replaced before the statement
    // runs.
    return {{QString(kJournalAccessLogSchemaArea),
             1,
             QStringLiteral("export and import logs"),
             {QStringLiteral("CREATE TABLE journal_export_log (export_id {id}, "
                             "patient_id INTEGER NOT NULL, journal_type_id INTEGER NOT NULL, "
                             "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                             "exported_to VARCHAR(200) NOT NULL, comment TEXT NOT NULL DEFAULT '', "
                             "exported_at BIGINT NOT NULL)"),
              QStringLiteral("CREATE INDEX journal_export_log_by_patient ON journal_export_log (patient_id, journal_type_id)"),
              QStringLiteral("CREATE TABLE journal_import_log (import_id {id}, "
                             "patient_id INTEGER NOT NULL, journal_type_id INTEGER NOT NULL, "
                             "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                             "imported_from VARCHAR(200) NOT NULL, imported_at BIGINT NOT NULL)"),
              QStringLiteral("CREATE INDEX journal_import_log_by_patient ON journal_import_log (patient_id, journal_type_id)")},
             {}}};
}

} // namespace qor
