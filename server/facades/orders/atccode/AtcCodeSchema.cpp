/*
 * Builds the atc_codes table in two numbered steps: the first creates it, the second lets
 * PostgreSQL take longer descriptions.
 */
#include "AtcCodeSchema.h"

#include "Database.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// A description takes 300 characters; SQLite keeps any length already.
void WidenDescriptions(Database& database)
{
    if (database.Kind() == DatabaseKind::PostgreSQL)
        SqlQuery(database, QStringLiteral("ALTER TABLE atc_codes ALTER COLUMN description TYPE VARCHAR(300)")).Exec();
}

} // namespace

QList<Migration> AtcCodeMigrations()
{
    // Step 1 creates the column with 200 characters and step 2 widens it to 300, so the two must
    // keep this order and their numbers.
    return {{QString(kAtcCodeSchemaArea),
             1,
             QStringLiteral("ATC code register"),
             {QStringLiteral("CREATE TABLE atc_codes (atc_code VARCHAR(10) PRIMARY KEY, "
                             "description VARCHAR(200) NOT NULL DEFAULT '')")},
             {}},
            {QString(kAtcCodeSchemaArea), 2, QStringLiteral("longer ATC code descriptions"), {}, WidenDescriptions}};
}

} // namespace qor
