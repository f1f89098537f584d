/*
 * Defines the tables of the group area and hands them out as one migration step. Groups and
 * appointments are the two main tables, and the others link them to patients, users, each other or
 * written data rows. A table that links two things has both ids as its primary key, so the
 * database itself refuses a duplicate link.
 */
#include "GroupSchema.h"

namespace qor {

namespace {

// The order matters: a table comes after those of this list that it refers to, so gr_groups is
// first and gr_appointments stands before its links. The tables units, patients and users are
// referred to but not created here and have to exist already. The mark {id} is no SQL and must be
// replaced before a statement runs. In gr_appointment_data_rows the row id has no REFERENCES,
// since the module id decides which table it belongs to; row 5 of two modules gives two separate
// links.
const QStringList kGroupTables = {
    QStringLiteral("CREATE TABLE gr_groups (gr_group_id {id}, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "name VARCHAR(200) NOT NULL, category_id INTEGER, start_date BIGINT, end_date BIGINT, "
                   "journal_type_id INTEGER, contact_type_id INTEGER, comment TEXT, "
                   "deleted BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE INDEX gr_groups_by_unit ON gr_groups (unit_id)"),
    QStringLiteral("CREATE TABLE gr_group_patients (gr_group_id INTEGER NOT NULL REFERENCES gr_groups (gr_group_id), "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), PRIMARY KEY (gr_group_id, patient_id))"),
    QStringLiteral("CREATE INDEX gr_group_patients_by_patient ON gr_group_patients (patient_id)"),
    QStringLiteral("CREATE TABLE gr_group_users (gr_group_id INTEGER NOT NULL REFERENCES gr_groups (gr_group_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), PRIMARY KEY (gr_group_id, user_id))"),
    QStringLiteral("CREATE TABLE gr_appointments (gr_appointment_id {id}, "
                   "creator_gr_group_id INTEGER NOT NULL REFERENCES gr_groups (gr_group_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), app_start BIGINT NOT NULL, "
                   "app_stop BIGINT NOT NULL, description VARCHAR(200), todo TEXT, "
                   "deleted BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE TABLE gr_appointment_groups (gr_appointment_id INTEGER NOT NULL "
                   "REFERENCES gr_appointments (gr_appointment_id), gr_group_id INTEGER NOT NULL "
                   "REFERENCES gr_groups (gr_group_id), PRIMARY KEY (gr_appointment_id, gr_group_id))"),
    QStringLiteral("CREATE INDEX gr_appointment_groups_by_group ON gr_appointment_groups (gr_group_id)"),
    QStringLiteral("CREATE TABLE gr_appointment_patients (gr_appointment_id INTEGER NOT NULL "
                   "REFERENCES gr_appointments (gr_appointment_id), patient_id INTEGER NOT NULL "
                   "REFERENCES patients (patient_id), PRIMARY KEY (gr_appointment_id, patient_id))"),
    QStringLiteral("CREATE INDEX gr_appointment_patients_by_patient ON gr_appointment_patients (patient_id)"),
    QStringLiteral("CREATE TABLE gr_attending_patients (gr_appointment_id INTEGER NOT NULL "
                   "REFERENCES gr_appointments (gr_appointment_id), patient_id INTEGER NOT NULL "
                   "REFERENCES patients (patient_id), PRIMARY KEY (gr_appointment_id, patient_id))"),
    QStringLiteral("CREATE TABLE gr_attending_users (gr_appointment_id INTEGER NOT NULL "
                   "REFERENCES gr_appointments (gr_appointment_id), user_id INTEGER NOT NULL "
                   "REFERENCES users (user_id), PRIMARY KEY (gr_appointment_id, user_id))"),
    QStringLiteral("CREATE TABLE gr_appointment_data_rows (gr_appointment_id INTEGER NOT NULL "
                   "REFERENCES gr_appointments (gr_appointment_id), patient_id INTEGER NOT NULL, "
                   "module_id INTEGER NOT NULL, data_row_id INTEGER NOT NULL, "
                   "PRIMARY KEY (gr_appointment_id, module_id, data_row_id))"),
};

} // namespace

QList<Migration> GroupMigrations()
{
    // The whole list belongs to step 1 of the area "group", tables and indexes together.
    return {{QStringLiteral("group"), 1, QStringLiteral("groups, members, group appointments and attendance"), kGroupTables, {}}};
}

} // namespace qor
