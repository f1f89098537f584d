/*
 * Holds the SQL that creates the address register and its groups, and offers it as the first
 * migration of the address area. Addresses are the centre: persons, message types, usages and
 * group memberships each refer to one by its id. The statements also refer to terms, msg_types,
 * users and units, which other areas create, so those tables must exist before this migration
 * runs.
 */
#include "AddressSchema.h"

namespace qor {

namespace {

// The order matters: a table comes after those of this list it refers to, so addresses stands
// first and address_groups before its members. {id} is a marker, not SQL, and must be replaced by
// the backend's key column before a statement runs. Most texts are NOT NULL with an empty default,
// but eid may be null, which the unique index relies on: two addresses with an empty string as EID
// would collide, two with null do not. The two-column primary keys allow a message type, a usage
// or a group membership once per address.
const QStringList kAddressTables = {
    QStringLiteral("CREATE TABLE addresses (address_id {id}, name VARCHAR(200) NOT NULL, "
                   "address1 VARCHAR(200) NOT NULL DEFAULT '', address2 VARCHAR(200) NOT NULL DEFAULT '', "
                   "zip_code VARCHAR(20) NOT NULL DEFAULT '', city VARCHAR(100) NOT NULL DEFAULT '', "
                   "state VARCHAR(100) NOT NULL DEFAULT '', district VARCHAR(100) NOT NULL DEFAULT '', "
                   "country VARCHAR(100) NOT NULL DEFAULT '', phone_number VARCHAR(40) NOT NULL DEFAULT '', "
                   "fax_number VARCHAR(40) NOT NULL DEFAULT '', email VARCHAR(100) NOT NULL DEFAULT '', "
                   "home_page VARCHAR(200) NOT NULL DEFAULT '', eid VARCHAR(40), comment TEXT NOT NULL DEFAULT '', "
                   "active BOOLEAN NOT NULL DEFAULT TRUE, user_code_sys_id INTEGER REFERENCES terms (term_id))"),
    // Nulls do not collide: addresses without an EID are many.
    QStringLiteral("CREATE UNIQUE INDEX addresses_by_eid ON addresses (eid)"),
    QStringLiteral("CREATE TABLE address_persons (person_id {id}, "
                   "address_id INTEGER NOT NULL REFERENCES addresses (address_id), name VARCHAR(200) NOT NULL, "
                   "title VARCHAR(100) NOT NULL DEFAULT '', phone_number VARCHAR(40) NOT NULL DEFAULT '', "
                   "mobile_phone VARCHAR(40) NOT NULL DEFAULT '', email VARCHAR(100) NOT NULL DEFAULT '', "
                   "pager VARCHAR(40) NOT NULL DEFAULT '', eid VARCHAR(40), comment TEXT NOT NULL DEFAULT '', "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE INDEX address_persons_by_address ON address_persons (address_id)"),
    // The message types are the outbox area's (msg_types).
    QStringLiteral("CREATE TABLE address_message_types (address_id INTEGER NOT NULL REFERENCES addresses (address_id), "
                   "msg_type VARCHAR(60) NOT NULL REFERENCES msg_types (msg_type), "
                   "receipt_wanted BOOLEAN NOT NULL DEFAULT FALSE, PRIMARY KEY (address_id, msg_type))"),
    QStringLiteral("CREATE TABLE address_usages (address_id INTEGER NOT NULL REFERENCES addresses (address_id), "
                   "usage_id INTEGER NOT NULL, PRIMARY KEY (address_id, usage_id))"),
    // A system group has neither user nor unit, a unit group its unit, a personal group its user.
    QStringLiteral("CREATE TABLE address_groups (group_id {id}, group_name VARCHAR(100) NOT NULL DEFAULT '', "
                   "user_id INTEGER REFERENCES users (user_id), unit_id INTEGER REFERENCES units (unit_id))"),
    QStringLiteral("CREATE TABLE address_group_members (group_id INTEGER NOT NULL REFERENCES address_groups (group_id), "
                   "address_id INTEGER NOT NULL REFERENCES addresses (address_id), PRIMARY KEY (group_id, address_id))"),
};

} // namespace

QList<Migration> AddressMigrations()
{
    // Number 1 of the area; AddressServiceMigration continues the same area with number 2, so the
    // next change to these tables needs a number after that.
    return {{QString(kAddressSchemaArea), 1, QStringLiteral("the address register and address groups"),
             kAddressTables, {}}};
}

} // namespace qor
