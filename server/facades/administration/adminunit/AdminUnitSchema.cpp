/*
 * Defines the tables and column changes that unit administration adds to the database, as one
 * migration with a list of statements and a function for what depends on the database kind.
 */
#include "AdminUnitStore.h"

#include "Database.h"
#include "Migrations.h"
#include "SqlQuery.h"

namespace qor {

namespace {

inline constexpr auto kAdminUnitSchemaArea = QLatin1StringView("adminunit");

// The unit's id is both primary key and reference, so a unit has at most one contacts row, and it
// must be removed before the unit.
const QStringList kUnitContactTables = {
    QStringLiteral("CREATE TABLE unit_contacts (unit_id INTEGER PRIMARY KEY REFERENCES units (unit_id), "
                   "fax_number VARCHAR(100), email VARCHAR(100), home_page VARCHAR(100), "
                   "logo1 {blob}, logo2 {blob}, logo3 {blob}, logo4 {blob})"),
};

// The unit's telephone and EID take 100 characters; SQLite keeps any length already.
void WidenUnitAddressTexts(Database& database)
{
    if (database.Kind() != DatabaseKind::PostgreSQL)
        return;
    // A column name cannot be bound as a parameter, so it is put into the statement from this
    // fixed list.
    for (const char* column : {"phone_number", "eid"})
        SqlQuery(database,
                 QStringLiteral("ALTER TABLE unit_addresses ALTER COLUMN %1 TYPE VARCHAR(100)").arg(QLatin1StringView(column)))
            .Exec();
}

} // namespace

QList<Migration> AdminUnitMigrations()
{
    return {{QString(kAdminUnitSchemaArea), 1, QStringLiteral("units' fax, mail, home page and logos"), kUnitContactTables,
             WidenUnitAddressTexts}};
}

} // namespace qor
