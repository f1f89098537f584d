/*
 * Defines the tables behind the frame set's lookups and logs, as four numbered migrations. Each
 * list holds the statements of one version, and FrameSetMigrations puts them in order under a
 * single area name. The foreign keys point to units, users, patients, journal_types and terms,
 * which are not created here and must exist first.
 */
#include "FrameSetSchema.h"

namespace qor {

namespace {

// {id} and {blob} are placeholders, not SQL, and have to be replaced by column types before a
// statement runs. The address and property tables use the referenced id as primary key, so a unit
// or journal type has at most one row, and lookups must cope with none. In auto_corrections the
// key allows a user one substitute per key sequence; its columns already carry the names the
// client sees, so its SELECT needs no aliases.
const QStringList kFrameSetTables = {
    QStringLiteral("CREATE TABLE unit_addresses (unit_id INTEGER PRIMARY KEY REFERENCES units (unit_id), "
                   "address1 VARCHAR(200) NOT NULL DEFAULT '', address2 VARCHAR(200) NOT NULL DEFAULT '', "
                   "zip_code VARCHAR(20) NOT NULL DEFAULT '', city VARCHAR(100) NOT NULL DEFAULT '', "
                   "state VARCHAR(100) NOT NULL DEFAULT '', phone_number VARCHAR(40) NOT NULL DEFAULT '', "
                   "eid VARCHAR(40) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE journal_type_properties ("
                   "journal_type_id INTEGER PRIMARY KEY REFERENCES journal_types (journal_type_id), "
                   "use_time BOOLEAN NOT NULL DEFAULT FALSE, unit_private BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE TABLE private_openings (opening_id {id}, "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "reason_code VARCHAR(1) NOT NULL CHECK (reason_code IN ('C', 'E')), "
                   "comment TEXT NOT NULL, opened_at BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE system_settings (name VARCHAR(100) PRIMARY KEY, setting {blob} NOT NULL)"),
    QStringLiteral("CREATE TABLE auto_corrections (UserID INTEGER NOT NULL REFERENCES users (user_id), "
                   "KeySequence VARCHAR(100) NOT NULL, Substitute TEXT NOT NULL, PRIMARY KEY (UserID, KeySequence))"),
    QStringLiteral("CREATE TABLE unit_codes (unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), PRIMARY KEY (unit_id, term_id))"),
    QStringLiteral("CREATE TABLE user_codes (user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), PRIMARY KEY (user_id, term_id))"),
};

// A journal type permits exactly the modules it has rows for. module_id has no foreign key, so the
// database accepts any number there.
const QStringList kJournalTypeModuleTables = {
    QStringLiteral("CREATE TABLE journal_type_modules ("
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "module_id INTEGER NOT NULL, PRIMARY KEY (journal_type_id, module_id))"),
};

// One row per chosen unit, so an empty choice leaves no row and looks the same as no choice.
// private_entries is part of the key, which lets unit 7 stand in both the ordinary and the private
// list of one casebook, but only once in each; a duplicate within a list would break the insert.
const QStringList kCasebookUnitTables = {
    QStringLiteral("CREATE TABLE casebook_unit_filters ("
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "session_unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "private_entries BOOLEAN NOT NULL, "
                   "PRIMARY KEY (user_id, session_unit_id, patient_id, journal_type_id, private_entries, unit_id))"),
};

// Every change of a user's casebook choice, one entry per unit chosen; private entries with the
// reason and its text.
const QStringList kCasebookUnitLogTables = {
    QStringLiteral("CREATE TABLE casebook_unit_access_log (entry_id {id}, "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), is_private BOOLEAN NOT NULL, "
                   "reason_code VARCHAR(1) CHECK (reason_code IN ('C', 'E')), "
                   "description TEXT NOT NULL DEFAULT '', created_at BIGINT NOT NULL)"),
    QStringLiteral("CREATE INDEX casebook_unit_access_log_by_patient "
                   "ON casebook_unit_access_log (patient_id, journal_type_id)"),
};

} // namespace

// Versions run from 1 to 4 in ascending order. The log table of version 4 leaves reason_code
// nullable, unlike private_openings, because ordinary units are logged without a reason: NULL
// passes its CHECK, while an empty string would fail it.
QList<Migration> FrameSetMigrations()
{
    return {
        {QString(kFrameSetSchemaArea),
         1,
         QStringLiteral("unit addresses, journal type properties, private openings, system settings, "
                        "autocorrections, unit and user codes"),
         kFrameSetTables,
         {}},
        {QString(kFrameSetSchemaArea), 2, QStringLiteral("permitted modules of the journal types"), kJournalTypeModuleTables, {}},
        {QString(kFrameSetSchemaArea), 3, QStringLiteral("units shown in the users' casebooks"), kCasebookUnitTables, {}},
        {QString(kFrameSetSchemaArea),
         4,
         QStringLiteral("log of the units chosen in the users' casebooks"),
         kCasebookUnitLogTables,
         {}}};
}

} // namespace qor
