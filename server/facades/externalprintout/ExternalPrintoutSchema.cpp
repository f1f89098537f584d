/*
 * Defines the table of printout libraries as version 1 of its own schema area.
 */
#include "ExternalPrintoutSchema.h"

namespace qor {

namespace {

// The type is not unique, so one type may have several libraries.
const QStringList kExternalPrintoutTables = {
    QStringLiteral("CREATE TABLE external_printouts (printout_id {id}, type_of_printout INTEGER NOT NULL, "
                   "description VARCHAR(100) NOT NULL DEFAULT '', library {blob}, signature {blob})"),
};

} // namespace

QList<Migration> ExternalPrintoutMigrations()
{
    return {{QString(kExternalPrintoutSchemaArea), 1, QStringLiteral("casebook printout libraries"),
             kExternalPrintoutTables, {}}};
}

} // namespace qor
