/*
 * Holds the SQL of the class administration's tables as three statement lists and hands them out
 * as versions 1 to 3 of one schema area. Version 1 creates classes and their contacts, version 2
 * extends both and adds the school tables, and version 3 links schools to units. Each list depends
 * on the tables of the one before, and within a list a table comes before the statements that
 * refer to it. The texts carry {id} and {blob} in place of a column type, so they are templates
 * and not yet plain SQL.
 */
#include "ClassAdminSchema.h"

namespace qor {

namespace {

// The contacts table comes second because it refers to school_classes, and its primary key allows
// a user once per class. Version 2 later copies class_id, user_id, description and comment out of
// this table by name, so a changed column here would break that copy on a database built from the
// start.
const QStringList kClassAdminTables = {
    QStringLiteral("CREATE TABLE school_classes (class_id {id}, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "name VARCHAR(50) NOT NULL, description VARCHAR(200) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX school_classes_by_unit ON school_classes (unit_id)"),
    QStringLiteral("CREATE TABLE class_contacts (class_id INTEGER NOT NULL REFERENCES school_classes (class_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "description VARCHAR(50) NOT NULL DEFAULT '', comment TEXT NOT NULL DEFAULT '', "
                   "PRIMARY KEY (class_id, user_id))"),
};

// Schools are addresses of the register; a class belongs to a school and a school year. A
// contact is a person of the register or, as the first contacts were, a user.
const QStringList kSchoolTables = {
    QStringLiteral("CREATE TABLE school_years (school_year_id {id}, name VARCHAR(50) NOT NULL, "
                   "start_date BIGINT NOT NULL, end_date BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE schools (address_id INTEGER NOT NULL PRIMARY KEY REFERENCES addresses (address_id), "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("ALTER TABLE school_classes ADD COLUMN address_id INTEGER REFERENCES schools (address_id)"),
    QStringLiteral("ALTER TABLE school_classes ADD COLUMN school_year_id INTEGER REFERENCES school_years (school_year_id)"),
    QStringLiteral("CREATE UNIQUE INDEX school_classes_by_name ON school_classes (school_year_id, address_id, name)"),
    // changed: the mark of the last pupil import, cleared by ResetChanges.
    QStringLiteral("ALTER TABLE school_attendance ADD COLUMN grade VARCHAR(2) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE school_attendance ADD COLUMN changed BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("CREATE INDEX school_attendance_by_class ON school_attendance (class_id)"),
    QStringLiteral("CREATE INDEX school_attendance_by_patient ON school_attendance (patient_id)"),
    QStringLiteral("CREATE TABLE class_contacts_v2 (class_id INTEGER NOT NULL REFERENCES school_classes (class_id), "
                   "user_id INTEGER REFERENCES users (user_id), "
                   "person_id INTEGER REFERENCES address_persons (person_id), "
                   "description VARCHAR(50) NOT NULL DEFAULT '', comment TEXT NOT NULL DEFAULT '', "
                   "CHECK ((user_id IS NULL) <> (person_id IS NULL)))"),
    QStringLiteral("INSERT INTO class_contacts_v2 (class_id, user_id, description, comment) "
                   "SELECT class_id, user_id, description, comment FROM class_contacts"),
    QStringLiteral("DROP TABLE class_contacts"),
    QStringLiteral("ALTER TABLE class_contacts_v2 RENAME TO class_contacts"),
    QStringLiteral("CREATE UNIQUE INDEX class_contacts_by_user ON class_contacts (class_id, user_id)"),
    QStringLiteral("CREATE UNIQUE INDEX class_contacts_by_person ON class_contacts (class_id, person_id)"),
    QStringLiteral("CREATE TABLE school_pupil_mentors (school_pupil_mentor_id {id}, "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "person_id INTEGER NOT NULL REFERENCES address_persons (person_id), "
                   "start_date BIGINT NOT NULL, end_date BIGINT, comment TEXT NOT NULL DEFAULT '', "
                   "UNIQUE (patient_id, person_id, start_date))"),
    QStringLiteral("CREATE TABLE class_notes (note_id VARCHAR(38) NOT NULL, version INTEGER NOT NULL, "
                   "class_id INTEGER NOT NULL REFERENCES school_classes (class_id), title VARCHAR(100) NOT NULL, "
                   "note TEXT NOT NULL DEFAULT '', created BIGINT NOT NULL, "
                   "created_by INTEGER NOT NULL REFERENCES users (user_id), PRIMARY KEY (note_id, version))"),
    QStringLiteral("CREATE INDEX class_notes_by_class ON class_notes (class_id)"),
    QStringLiteral("CREATE TABLE school_activity_types (term_id INTEGER NOT NULL PRIMARY KEY REFERENCES terms (term_id), "
                   "sort_order INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE school_activities (school_note_heading_id {id}, "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "school_id INTEGER NOT NULL REFERENCES schools (address_id), "
                   "school_year_id INTEGER NOT NULL REFERENCES school_years (school_year_id), "
                   "heading VARCHAR(100) NOT NULL, heading_type INTEGER REFERENCES terms (term_id), finished BIGINT)"),
    QStringLiteral("CREATE TABLE school_notes (school_note_id {id}, "
                   "school_note_heading_id INTEGER NOT NULL REFERENCES school_activities (school_note_heading_id), "
                   "note TEXT NOT NULL DEFAULT '', created_date BIGINT NOT NULL, "
                   "created_by INTEGER NOT NULL REFERENCES users (user_id), "
                   "hours INTEGER NOT NULL DEFAULT 0, minutes INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE INDEX school_notes_by_activity ON school_notes (school_note_heading_id)"),
    QStringLiteral("CREATE TABLE school_import_programs (program_id {id}, description VARCHAR(100) NOT NULL, "
                   "exe {blob} NOT NULL, signature {blob})"),
};

// The schools a unit works with besides those where it keeps classes.
const QStringList kSchoolUnitTables = {
    QStringLiteral("CREATE TABLE school_units (address_id INTEGER NOT NULL REFERENCES schools (address_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), PRIMARY KEY (address_id, unit_id))"),
    QStringLiteral("CREATE INDEX school_units_by_unit ON school_units (unit_id)"),
};

} // namespace

// Gives version 1 alone; SchoolMigrations continues the same area at 2, so the numbers of the two
// functions must not overlap.
QList<Migration> ClassAdminMigrations()
{
    return {
        {QString(kClassAdminSchemaArea), 1, QStringLiteral("school classes and their contact persons"), kClassAdminTables, {}}};
}

// Version 2 rebuilds class_contacts, since a contact may now be a person instead of a user. It
// creates class_contacts_v2, copies the rows, drops the old table and renames the new one;
// dropping before the copy would lose the contacts, and renaming before the drop would meet a name
// in use. The CHECK demands exactly one of the two ids: user 7 without a person gives FALSE <>
// TRUE and passes, while both or neither gives equal sides and fails. Copied rows pass because
// their user_id was NOT NULL.
QList<Migration> SchoolMigrations()
{
    // The address and school year added to school_classes may be NULL, because classes stored
    // under version 1 have neither. The schools and school_years tables are created ahead of those
    // columns, which refer to them. For attendances the added columns are NOT NULL with a default,
    // which gives existing rows a value. Version 3 must follow version 2, since school_units
    // refers to schools.
    return {{QString(kClassAdminSchemaArea),
             2,
             QStringLiteral("schools, school years, attendances, contacts of the register, mentors, class notes, "
                            "activities, pupil-import programs"),
             kSchoolTables,
             {}},
            {QString(kClassAdminSchemaArea), 3, QStringLiteral("schools linked to units"), kSchoolUnitTables, {}}};
}

} // namespace qor
