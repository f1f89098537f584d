#include "CommunicationSchema.h"

namespace qor {

namespace {

const QStringList kCommunicationTables = {
    // status: 'U' unprocessed, 'P' imported, 'R' rejected. msg is the document as received
    // (UTF-8); msg_type and the names are read from it when it could be read, else empty.
    QStringLiteral("CREATE TABLE in_messages (msg_in_id {id}, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "msg_id VARCHAR(100) NOT NULL DEFAULT '', msg_type VARCHAR(60) NOT NULL DEFAULT '', "
                   "status VARCHAR(1) NOT NULL CHECK (status IN ('U', 'P', 'R')), msg {blob} NOT NULL, "
                   "created BIGINT NOT NULL, from_eid VARCHAR(40) NOT NULL DEFAULT '', "
                   "to_eid VARCHAR(40) NOT NULL DEFAULT '', from_address_id INTEGER REFERENCES addresses (address_id), "
                   "from_system_name VARCHAR(200) NOT NULL DEFAULT '', receiver_name VARCHAR(200) NOT NULL DEFAULT '', "
                   "comment TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX in_messages_by_unit ON in_messages (unit_id, created)"),
    // created_by is null for the server's own entries.
    QStringLiteral("CREATE TABLE in_message_log (log_id {id}, "
                   "msg_in_id INTEGER NOT NULL REFERENCES in_messages (msg_in_id) ON DELETE CASCADE, "
                   "created BIGINT NOT NULL, created_by INTEGER REFERENCES user_data (user_data_id), "
                   "code VARCHAR(4) NOT NULL, comment TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX in_message_log_by_message ON in_message_log (msg_in_id, log_id)"),
};

// What the transport reports of a sent message (the outbox area's out_messages), and its logs.
const QStringList kDeliveryTables = {
    // The times are null until the transport acknowledgement and the application receipt came;
    // app_ack_id is the received receipt.
    QStringLiteral("CREATE TABLE out_message_delivery (message_id INTEGER PRIMARY KEY "
                   "REFERENCES out_messages (message_id) ON DELETE CASCADE, ack_recv BIGINT, app_ack_recv BIGINT, "
                   "app_ack_wanted BOOLEAN NOT NULL DEFAULT FALSE, app_ack_error BOOLEAN NOT NULL DEFAULT FALSE, "
                   "app_ack_id INTEGER REFERENCES in_messages (msg_in_id) ON DELETE SET NULL, "
                   "canceled BOOLEAN NOT NULL DEFAULT FALSE)"),
    // Who read or changed the message (created_by null: the server).
    QStringLiteral("CREATE TABLE out_message_log (log_id {id}, "
                   "message_id INTEGER NOT NULL REFERENCES out_messages (message_id) ON DELETE CASCADE, "
                   "created BIGINT NOT NULL, created_by INTEGER REFERENCES user_data (user_data_id), "
                   "code VARCHAR(4) NOT NULL, comment TEXT NOT NULL DEFAULT '')"),
    // What the transport reported.
    QStringLiteral("CREATE TABLE out_message_events (event_id {id}, "
                   "message_id INTEGER NOT NULL REFERENCES out_messages (message_id) ON DELETE CASCADE, "
                   "created BIGINT NOT NULL, code VARCHAR(20) NOT NULL, error TEXT NOT NULL DEFAULT '')"),
};

} // namespace

QList<Migration> CommunicationMigrations()
{
    return {
        {QString(kCommunicationSchemaArea), 1, QStringLiteral("received messages and their log"), kCommunicationTables, {}},
        {QString(kCommunicationSchemaArea), 2, QStringLiteral("delivery states and logs of sent messages"), kDeliveryTables, {}}};
}

} // namespace qor
