/*
 * Compares the number of plug-in rows in a demo database with fixed expected numbers, one COUNT
 * query per kind, and returns a line for each kind that differs.
 */
#include "DemoPluginRows.h"

#include "Database.h"
#include "SqlQuery.h"

namespace qor::test {

QStringList MissingDemoPluginRows(Database& database)
{
    // A row with an empty or null library, or a signature not 64 long, is not counted, so it shows
    // up as missing.
    const struct {
        const char* select;
        int rows;
    } kept[] = {
        {"SELECT COUNT(*) FROM edk_validation_libraries WHERE LENGTH(library) > 0 AND LENGTH(signature) = 64", 1},
        {"SELECT COUNT(*) FROM external_printouts WHERE LENGTH(library) > 0 AND LENGTH(signature) = 64", 3},
        {"SELECT COUNT(*) FROM report_plugins WHERE LENGTH(library) > 0 AND LENGTH(signature) = 64", 2},
        {"SELECT COUNT(*) FROM report_templates WHERE TemplateName = 'QorReportPluginDemo'", 1},
        {"SELECT COUNT(*) FROM ec_file_exports WHERE description = 'Bankfil'", 1},
    };
    QStringList missing;
    for (const auto& [select, rows] : kept) {
        const int found = SqlQuery(database, QString::fromLatin1(select)).ExecScalar().toInt();
        // Any difference is reported, a surplus too: four matching printouts give a line ending in
        // "4 of 3".
        if (found != rows)
            missing << QStringLiteral("%1: %2 of %3").arg(QString::fromLatin1(select)).arg(found).arg(rows);
    }
    return missing;
}

} // namespace qor::test
