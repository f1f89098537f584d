#include "AddressSchema.h"

#include "AddressGroups.h"
#include "AddressRecords.h"
#include "AddressServices.h"
#include "MessageClients.h"
#include "EditableTable.h"

namespace qor {

QList<Migration> AddressMigrations()
{
    const QStringList tables = {
        AddressesTable().CreateTableStatement(),
        // Nulls do not collide: addresses without an EID are many.
        QStringLiteral("CREATE UNIQUE INDEX addresses_by_eid ON addresses (eid)"),
        AddressPersonsTable().CreateTableStatement(),
        QStringLiteral("CREATE INDEX address_persons_by_address ON address_persons (address_id)"),
        // The message types are the outbox area's (msg_types).
        QStringLiteral("CREATE TABLE address_message_types (address_id INTEGER NOT NULL REFERENCES addresses (address_id), "
                       "msg_type VARCHAR(60) NOT NULL REFERENCES msg_types (msg_type), "
                       "receipt_wanted BOOLEAN NOT NULL DEFAULT FALSE, PRIMARY KEY (address_id, msg_type))"),
        QStringLiteral("CREATE TABLE address_usages (address_id INTEGER NOT NULL REFERENCES addresses (address_id), "
                       "usage_id INTEGER NOT NULL, PRIMARY KEY (address_id, usage_id))"),
        // A system group has neither user nor unit, a unit group its unit, a personal group its user.
        AddressGroupsTable().CreateTableStatement(),
        QStringLiteral("CREATE TABLE address_group_members (group_id INTEGER NOT NULL REFERENCES address_groups (group_id), "
                       "address_id INTEGER NOT NULL REFERENCES addresses (address_id), PRIMARY KEY (group_id, address_id))"),
    };
    return {{QString(kAddressSchemaArea), 1, QStringLiteral("the address register and address groups"), tables, {}},
            AddressServiceMigration(),
            MessageClientsMigration(),
            MessageClientKeysMigration(),
            MessageClientSecretsMigration()};
}

} // namespace qor
