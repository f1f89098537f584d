/*
 * Holds the SQL that creates the radiology catalogues and their items, and hands it out as the
 * single migration of its area. A catalogue belongs to an address and an item to a catalogue, so
 * the addresses table must exist before this migration runs.
 */
#include "RadiologySchema.h"

namespace qor {

namespace {

// Catalogues come before items because the items refer to them; parent_item_id refers to the items
// table itself and is null for an item without a parent. A price of 12.50 is stored as 125000, and
// the column may be null.
const QStringList kRadiologyTables = {
    QStringLiteral("CREATE TABLE radiology_catalogues (cat_id {id}, "
                   "address_id INTEGER NOT NULL REFERENCES addresses (address_id), name VARCHAR(100) NOT NULL, "
                   "read_only_items BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE INDEX radiology_catalogues_by_address ON radiology_catalogues (address_id)"),
    // price in ten-thousandths; a folder groups items and is no examination.
    QStringLiteral("CREATE TABLE radiology_catalogue_items (item_id {id}, "
                   "cat_id INTEGER NOT NULL REFERENCES radiology_catalogues (cat_id), "
                   "parent_item_id INTEGER REFERENCES radiology_catalogue_items (item_id), "
                   "folder BOOLEAN NOT NULL DEFAULT FALSE, name VARCHAR(100) NOT NULL, "
                   "code VARCHAR(20) NOT NULL DEFAULT '', price BIGINT, info_url TEXT NOT NULL DEFAULT '', "
                   "location VARCHAR(1) NOT NULL DEFAULT 'N' CHECK (location IN ('N', 'L', 'R', 'B')), "
                   "description TEXT NOT NULL DEFAULT '', required_location BOOLEAN NOT NULL DEFAULT FALSE, "
                   "required_creatinin BOOLEAN NOT NULL DEFAULT FALSE, "
                   "required_length_weight BOOLEAN NOT NULL DEFAULT FALSE, max_creatinin_age INTEGER NOT NULL DEFAULT 30)"),
    QStringLiteral("CREATE INDEX radiology_catalogue_items_by_catalogue ON radiology_catalogue_items (cat_id)"),
};

} // namespace

QList<Migration> RadiologyMigrations()
{
    return {{QString(kRadiologySchemaArea), 1, QStringLiteral("radiology examination catalogues"), kRadiologyTables, {}}};
}

} // namespace qor
