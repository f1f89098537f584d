#include "SmsSchema.h"

namespace qor {

namespace {

const QStringList kSmsTables = {
    // guid and created are set by the server right after the insert; send_requested marks a
    // record the service has yet to take.
    QStringLiteral("CREATE TABLE sms_records (sms_id {id}, guid VARCHAR(38), created BIGINT, "
                   "phone_number VARCHAR(40) NOT NULL DEFAULT '', sms VARCHAR(210) NOT NULL DEFAULT '', "
                   "patient_id INTEGER REFERENCES patients (patient_id), receiver_type INTEGER NOT NULL DEFAULT 3, "
                   "description VARCHAR(200) NOT NULL DEFAULT '', comment TEXT NOT NULL DEFAULT '', "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "include_patient_info BOOLEAN NOT NULL DEFAULT FALSE, sent BOOLEAN NOT NULL DEFAULT FALSE, "
                   "send_requested BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE UNIQUE INDEX sms_records_by_guid ON sms_records (guid)"),
    QStringLiteral("CREATE INDEX sms_records_by_unit ON sms_records (unit_id, created)"),
    QStringLiteral("CREATE INDEX sms_records_by_patient ON sms_records (patient_id)"),
};

} // namespace

QList<Migration> SmsMigrations()
{
    return {{QString(kSmsSchemaArea), 1, QStringLiteral("SMS records"), kSmsTables, {}}};
}

} // namespace qor
