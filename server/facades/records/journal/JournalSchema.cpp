/*
 * Creates the journal's three tables and one index as version 1 of its own schema area. The
 * foreign keys point at data_rows, users and units, so those tables must exist before this
 * migration runs.
 */
#include "JournalSchema.h"

namespace qor {

QList<Migration> JournalMigrations()
{
    // The cache key leaves out the version, so a user has at most one rendering per row and a
    // newer one has to replace it; it goes when the head row is deleted. In the access log, a null
    // closed_at marks an entry that is still open.
    return {{QString(kJournalSchemaArea),
             1,
             QStringLiteral("journal cache, access log and privacy audit"),
             {QStringLiteral("CREATE TABLE journal_data_cache ("
                             "data_row_id INTEGER NOT NULL REFERENCES data_rows (data_row_id) ON DELETE CASCADE, "
                             "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "version INTEGER NOT NULL, data {blob} NOT NULL, stored_at BIGINT NOT NULL, "
                             "PRIMARY KEY (data_row_id, user_id))"),
              QStringLiteral("CREATE TABLE journal_access_log (access_id {id}, "
                             "patient_id INTEGER NOT NULL, journal_type_id INTEGER NOT NULL, "
                             "user_id INTEGER NOT NULL REFERENCES users (user_id), user_data_id INTEGER NOT NULL, "
                             "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                             "opened_at BIGINT NOT NULL, closed_at BIGINT)"),
              QStringLiteral("CREATE INDEX journal_access_log_by_patient ON journal_access_log (patient_id, journal_type_id)"),
              // The audit outlives a draft removed with all its versions.
              QStringLiteral("CREATE TABLE journal_privacy_audit (audit_id {id}, data_row_id INTEGER NOT NULL, "
                             "is_private BOOLEAN NOT NULL, user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "unit_id INTEGER NOT NULL REFERENCES units (unit_id), changed_at BIGINT NOT NULL)")},
             {}}};
}

} // namespace qor
