/*
 * Defines the tables for places and stays and hands them out as one migration. A stay has one head
 * row with its newest version number and one row per version, and attachments and care providers
 * hang on a single version.
 */
#include "InPatientStore.h"

namespace qor {

namespace {

// The order matters, since a table must exist before another refers to it: wards, rooms, beds,
// then heads, versions and what belongs to a version. A stay_id has 38 characters: 32 hex digits,
// 4 hyphens and 2 braces. An end_date of NULL means a stay without an end. In attachments
// module_id is 0 when no data row is linked, so it has no foreign key.
const QStringList kInPatientTables = {
    QStringLiteral("CREATE TABLE ip_wards (ward_id {id}, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "name VARCHAR(100) NOT NULL)"),
    QStringLiteral("CREATE INDEX ip_wards_by_unit ON ip_wards (unit_id)"),
    QStringLiteral("CREATE TABLE ip_rooms (room_id {id}, ward_id INTEGER NOT NULL REFERENCES ip_wards (ward_id), "
                   "name VARCHAR(100) NOT NULL)"),
    QStringLiteral("CREATE INDEX ip_rooms_by_ward ON ip_rooms (ward_id)"),
    QStringLiteral("CREATE TABLE ip_beds (bed_id {id}, room_id INTEGER NOT NULL REFERENCES ip_rooms (room_id), "
                   "name VARCHAR(100) NOT NULL)"),
    QStringLiteral("CREATE INDEX ip_beds_by_room ON ip_beds (room_id)"),
    QStringLiteral("CREATE TABLE ip_stay_heads (stay_id VARCHAR(38) PRIMARY KEY, newest_version INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE ip_stays (stay_id VARCHAR(38) NOT NULL REFERENCES ip_stay_heads (stay_id), "
                   "version INTEGER NOT NULL, patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "located_at_unit INTEGER NOT NULL REFERENCES units (unit_id), start_date BIGINT NOT NULL, "
                   "end_date BIGINT, out_patient BOOLEAN NOT NULL, ward_id INTEGER REFERENCES ip_wards (ward_id), "
                   "room_id INTEGER REFERENCES ip_rooms (room_id), bed_id INTEGER REFERENCES ip_beds (bed_id), "
                   "why_to_do TEXT NOT NULL DEFAULT '', comment TEXT NOT NULL DEFAULT '', "
                   "created_by INTEGER NOT NULL REFERENCES user_data (user_data_id), created BIGINT NOT NULL, "
                   "deleted BOOLEAN NOT NULL, PRIMARY KEY (stay_id, version))"),
    QStringLiteral("CREATE INDEX ip_stays_by_patient ON ip_stays (patient_id)"),
    QStringLiteral("CREATE INDEX ip_stays_by_bed ON ip_stays (bed_id)"),
    QStringLiteral("CREATE TABLE ip_stay_attachments (stay_id VARCHAR(38) NOT NULL, version INTEGER NOT NULL, "
                   "position INTEGER NOT NULL, journal_type_id INTEGER NOT NULL REFERENCES journal_types "
                   "(journal_type_id), module_id INTEGER NOT NULL, data_row_id INTEGER, "
                   "PRIMARY KEY (stay_id, version, position), "
                   "FOREIGN KEY (stay_id, version) REFERENCES ip_stays (stay_id, version))"),
    QStringLiteral("CREATE TABLE ip_stay_care_providers (stay_id VARCHAR(38) NOT NULL, version INTEGER NOT NULL, "
                   "user_data_id INTEGER NOT NULL REFERENCES user_data (user_data_id), "
                   "PRIMARY KEY (stay_id, version, user_data_id), "
                   "FOREIGN KEY (stay_id, version) REFERENCES ip_stays (stay_id, version))"),
};

} // namespace

// The units, users, patients and journal types that the tables refer to are not created here and
// must exist before this migration runs.
QList<Migration> InPatientMigrations()
{
    return {{QString(kInPatientSchemaArea),
             1,
             QStringLiteral("wards, rooms and beds; stay versions with their attachments and care providers"),
             kInPatientTables,
             {}}};
}

} // namespace qor
