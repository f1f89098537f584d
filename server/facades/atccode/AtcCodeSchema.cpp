/*
 * Creates the ATC code register, a single table keyed by code, so each code has one description.
 */
#include "AtcCodeSchema.h"

namespace qor {

QList<Migration> AtcCodeMigrations()
{
    return {{QString(kAtcCodeSchemaArea), 1, QStringLiteral("ATC code register"),
             {QStringLiteral("CREATE TABLE atc_codes (atc_code VARCHAR(10) PRIMARY KEY, "
                             "description VARCHAR(200) NOT NULL DEFAULT '')")},
             {}}};
}

} // namespace qor
