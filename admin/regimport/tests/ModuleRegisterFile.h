#pragma once

#include "Database.h"
#include "SqlQuery.h"

#include <QByteArray>
#include <QStringList>

// The register file of two external modules that the import tests import, and what of it is stored.
namespace qor::test {

// "%1" stands between the two modules, for a register of the test's own.
inline const QByteArray kModuleRegisters = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data>\n"
                                           "<RegExtModule><Name>Dental chart</Name></RegExtModule>\n"
                                           "%1<RegExtModule><Name>Lab viewer</Name></RegExtModule>\n"
                                           "</Data></QorData>\n";

// The names of the file's modules that the database holds, in order.
inline QStringList StoredModules(Database& database)
{
    SqlQuery query(database, QStringLiteral("SELECT name FROM ext_modules WHERE name IN ('Dental chart', 'Lab "
                                            "viewer') ORDER BY name"));
    query.Exec();
    QStringList names;
    while (query.Next())
        names.append(query.Value(0).toString());
    return names;
}

} // namespace qor::test
