/*
 * Supplies the migration that creates the table of absences, the table that sorts terms into
 * causes and reporters, and the indexes for finding absences by attendance and by pupil.
 */
#include "AbsenceSchema.h"

namespace qor {

namespace {

// attendance_id is null for an imported absence; the three names then say where it belongs.
const QStringList kAbsenceTables = {
    QStringLiteral("CREATE TABLE school_absences (school_absence_id {id}, attendance_id INTEGER, "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "start_date BIGINT NOT NULL, end_date BIGINT, "
                   "cause INTEGER REFERENCES terms (term_id), cause_text VARCHAR(100) NOT NULL DEFAULT '', "
                   "reported_by INTEGER REFERENCES terms (term_id), reported_by_text VARCHAR(100) NOT NULL DEFAULT '', "
                   "comment TEXT NOT NULL DEFAULT '', hours INTEGER, "
                   "school_year_name VARCHAR(50) NOT NULL DEFAULT '', class_name VARCHAR(50) NOT NULL DEFAULT '', "
                   "school_name VARCHAR(50) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX school_absences_by_attendance ON school_absences (attendance_id, start_date)"),
    QStringLiteral("CREATE INDEX school_absences_by_patient ON school_absences (patient_id)"),
    // list: 1 causes, 2 reporters.
    QStringLiteral("CREATE TABLE absence_terms (list SMALLINT NOT NULL, "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL, "
                   "PRIMARY KEY (list, term_id))"),
};

} // namespace

QList<Migration> AbsenceMigrations()
{
    // The tables refer to patients and terms, so the migrations that create those must run
    // earlier. In the list each index stands after the table it needs. The index on attendance and
    // start date fits the search for a second absence on the same start day.
    return {{QString(kAbsenceSchemaArea), 1, QStringLiteral("pupils' absences, their causes and reporters"), kAbsenceTables, {}}};
}

} // namespace qor
