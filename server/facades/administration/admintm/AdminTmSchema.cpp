/*
 * Supplies two schema changes for the planner administration, each a list of SQL statements
 * wrapped in a single migration. The first alters tm_codes and tm_wait_lists and adds tables that
 * refer to units, resources, waiting lists and terms, so those must exist before it runs. The
 * second links access levels to units and waiting lists and needs access_levels as well, which is
 * why it has a schema area of its own.
 */
#include "AdminTmSchema.h"

#include "AdminTmFacades.h"

namespace qor {

namespace {

// The link tables take both ids as primary key, so a pair can be stored only once. Their foreign
// keys name no delete action, so links have to go before the row they refer to. In the last
// statement %1 to %3 take the default constants in that order, while {id} is left in the text by
// arg().
const QStringList kAdminTmTables = {
    QStringLiteral("ALTER TABLE tm_codes ADD COLUMN cps_shared BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("CREATE TABLE tm_resource_shares (tm_resource_id INTEGER NOT NULL "
                   "REFERENCES tm_resources (tm_resource_id), unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "PRIMARY KEY (tm_resource_id, unit_id))"),
    QStringLiteral("ALTER TABLE tm_wait_lists ADD COLUMN description VARCHAR(200)"),
    QStringLiteral("CREATE TABLE tm_wait_list_units (tm_wait_list_id INTEGER NOT NULL "
                   "REFERENCES tm_wait_lists (tm_wait_list_id), unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "PRIMARY KEY (tm_wait_list_id, unit_id))"),
    QStringLiteral("CREATE TABLE tm_unit_settings (tm_unit_settings_id {id}, "
                   "unit_id INTEGER NOT NULL UNIQUE REFERENCES units (unit_id), "
                   "web_bookable_after INTEGER NOT NULL DEFAULT %1, web_bookable_before INTEGER NOT NULL DEFAULT %2, "
                   "web_cancel_before INTEGER NOT NULL DEFAULT %3, "
                   "web_cancelation_type INTEGER REFERENCES terms (term_id), web_info_general TEXT, "
                   "web_info_conditions TEXT, sms_message TEXT)")
        .arg(kDefaultWebBookableAfter)
        .arg(kDefaultWebBookableBefore)
        .arg(kDefaultWebCancelBefore),
};

// The access levels that may use a unit's planner or a waiting list.
const QStringList kAdminTmAccessTables = {
    QStringLiteral("CREATE TABLE tm_access_units (access_level_id INTEGER NOT NULL "
                   "REFERENCES access_levels (access_level_id), unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "PRIMARY KEY (access_level_id, unit_id))"),
    QStringLiteral("CREATE TABLE tm_wait_list_access_levels (tm_wait_list_id INTEGER NOT NULL "
                   "REFERENCES tm_wait_lists (tm_wait_list_id), access_level_id INTEGER NOT NULL "
                   "REFERENCES access_levels (access_level_id), PRIMARY KEY (tm_wait_list_id, access_level_id))"),
};

} // namespace

QList<Migration> AdminTmMigrations()
{
    return {{QString(kAdminTmSchemaArea),
             1,
             QStringLiteral("shared codes and resources, waiting-list units, web booking settings"),
             kAdminTmTables,
             {}}};
}

// Has to run after AdminTmMigrations() if that one's changes are wanted first; its own foreign
// keys need access_levels, units and tm_wait_lists.
QList<Migration> AdminTmAccessMigrations()
{
    return {{QString(kAdminTmAccessSchemaArea),
             1,
             QStringLiteral("planner access of access levels, waiting-list access levels"),
             kAdminTmAccessTables,
             {}}};
}

} // namespace qor
