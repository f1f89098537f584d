/*
 * Defines the printout table in two numbered steps: the first creates it, the second adds the
 * identity columns. A database that has already taken step 1 needs only step 2, so later columns
 * belong in a further step.
 */
#include "ExternalPrintoutSchema.h"

namespace qor {

namespace {

// {id} and {blob} are placeholders, not SQL, and have to be replaced by column types before the
// statement runs.
const QStringList kExternalPrintoutTables = {
    QStringLiteral("CREATE TABLE external_printouts (printout_id {id}, type_of_printout INTEGER NOT NULL, "
                   "description VARCHAR(100) NOT NULL DEFAULT '', library {blob}, signature {blob})"),
};

// The name, version and GUID the console lists and exports.
const QStringList kPrintoutIdentity = {
    QStringLiteral("ALTER TABLE external_printouts ADD COLUMN name VARCHAR(100) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE external_printouts ADD COLUMN ver VARCHAR(20) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE external_printouts ADD COLUMN guid VARCHAR(38) NOT NULL DEFAULT ''"),
};

} // namespace

QList<Migration> ExternalPrintoutMigrations()
{
    return {
        {QString(kExternalPrintoutSchemaArea), 1, QStringLiteral("casebook printout libraries"), kExternalPrintoutTables, {}},
        {QString(kExternalPrintoutSchemaArea), 2, QStringLiteral("printout names, versions and GUIDs"), kPrintoutIdentity, {}}};
}

} // namespace qor
