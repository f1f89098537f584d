/*
 * Supplies version 3 of the patient area: a table of recently opened patients per unit, an index
 * for finding former code numbers, and the name key columns with their indexes. The name key
 * statements differ by database kind, so AddNameKeys builds and runs them itself.
 */
#include "PatientSearchSchema.h"

#include "Database.h"
#include "PatientNameKey.h"
#include "PatientSchema.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The name key compares by code point on PostgreSQL too, whatever the database's collation;
// SQLite compares text that way already.
QStringList NameKeyStatements(DatabaseKind kind)
{
    const bool postgres = kind == DatabaseKind::PostgreSQL;
    const QString keyType = postgres ? QStringLiteral("TEXT COLLATE \"C\"") : QStringLiteral("TEXT");
    // SQLite sorts nulls first by default but PostgreSQL last, so the index spells it out there to
    // match the NULLS FIRST order of the name search.
    const QString birthDateOrder = postgres ? QStringLiteral("birth_date NULLS FIRST") : QStringLiteral("birth_date");
    return {
        QStringLiteral("ALTER TABLE patients ADD COLUMN family_key %1 NOT NULL DEFAULT ''").arg(keyType),
        QStringLiteral("ALTER TABLE patients ADD COLUMN given_key %1 NOT NULL DEFAULT ''").arg(keyType),
        QStringLiteral("CREATE INDEX patients_by_name_key ON patients (family_key, given_key, %1, patient_id)")
            .arg(birthDateOrder),
        QStringLiteral("CREATE INDEX patients_by_birth_date ON patients (birth_date, family_key, given_key, patient_id)"),
    };
}

void AddNameKeys(Database& database)
{
    for (const QString& statement : NameKeyStatements(database.Kind()))
        SqlQuery(database, statement).Exec();
    // Needs the new columns in place; their default '' is what marks existing patients as still
    // lacking a key.
    StoreMissingPatientNameKeys(database);
}

} // namespace

Migration PatientSearchMigration()
{
    return {QString(kPatientSchemaArea),
            3,
            QStringLiteral("patient search indexes, recent patients"),
            {QStringLiteral("CREATE TABLE recent_patients (unit_id INTEGER NOT NULL, patient_id INTEGER NOT NULL "
                            "REFERENCES patients (patient_id), opened BIGINT NOT NULL, PRIMARY KEY (unit_id, patient_id))"),
             QStringLiteral("CREATE INDEX recent_patients_by_unit ON recent_patients (unit_id, opened)"),
             QStringLiteral("CREATE INDEX patient_code_numbers_by_code_number ON patient_code_numbers (code_number)")},
            AddNameKeys};
}

} // namespace qor
